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

std::vector<SoundClass> EffectEntries();
std::vector<SoundClass> MusicEntries();

}  // namespace korvel
