#pragma once

#include "track.h"

namespace korvel {

std::vector<NamedTrack> MakeEffects();

}  // namespace korvel
