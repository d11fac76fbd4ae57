#pragma once

#include <QString>
#include <vector>

#include "core/sound/sound_enum.h"

namespace korvel {

struct SoundClass {
  SoundEnum Name = SoundEnum::None;
  QString Sound;  // The clip: a file of content/sounds without its ending, or a mounted path.
  // For effects only. Music always loops, at the volume of its fade.
  float Volume = 1;
  bool Loop = false;
};

// Places in the list of effects that the crossword's home reads by position.
inline constexpr std::size_t kCollectedItemEffect = 15;  // An item lands in the word chest.
inline constexpr std::size_t kHushesCollectingEffect =
    20;  // While it holds the source, none lands aloud.
inline constexpr std::size_t kReturnWaitsForEffect =
    25;  // The return from a level lets it end first.

std::vector<SoundClass> EffectEntries();
std::vector<SoundClass> MusicEntries();

}  // namespace korvel
