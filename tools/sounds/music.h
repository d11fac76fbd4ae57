/*
 * Declares the call that returns the music as named tracks.
 */
#pragma once

#include "track.h"

namespace korvel {

std::vector<NamedTrack> MakeMusic();

}  // namespace korvel
