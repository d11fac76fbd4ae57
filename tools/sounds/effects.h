#pragma once

#include "track.h"

namespace korvel {

std::vector<NamedTrack> MakeEffects();
// Named by the folder of their bundle and their file: "bundle/clip".
std::vector<NamedTrack> MakeSeasonCharacterSounds();

}  // namespace korvel
