#pragma once

#include "dice.h"
#include "track.h"

namespace korvel {

// Sounds one note until it has died away. The dice make no two strokes quite alike.
using Instrument = Samples (*)(double hertz, Dice& dice);

Samples Santur(double hertz, Dice& dice);
Samples Setar(double hertz, Dice& dice);
Samples MutedSetar(double hertz, Dice& dice);
Samples Bell(double hertz, Dice& dice);
Samples Coin(double hertz, Dice& dice);
Samples WoodBlock(double hertz, Dice& dice);
Samples FrameDrum(double hertz, Dice& dice);
Samples DrumRim(double hertz, Dice& dice);

}  // namespace korvel
