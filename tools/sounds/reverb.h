#pragma once

#include "track.h"

namespace korvel {

struct Room {
  double seconds;  // Until an echo has fallen by 60 dB.
  double wetness;
};

// Lengthens the track by the room's echo.
void AddReverb(Track& track, const Room& room);

}  // namespace korvel
