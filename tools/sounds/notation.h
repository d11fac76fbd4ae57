#pragma once

#include <array>
#include <string>

#include "instruments.h"

namespace korvel {

// How far each note from A to G lies from the natural one, in cents.
using Mode = std::array<int, 7>;

inline constexpr int kSharp = 100;
inline constexpr int kKoron = -55;  // About a quarter-tone flat.

// All three share D, E and A, so an effect on those notes suits whichever music is playing.
inline constexpr Mode kMahurOnD = {0, 0, kSharp, 0, 0, kSharp, 0};
inline constexpr Mode kEsfahanOnD = {0, kKoron, kSharp, 0, 0, 0, 0};
inline constexpr Mode kShurOnA = {0, kKoron, 0, 0, 0, 0, 0};

struct Player {
  Instrument instrument;
  double gain = 1;
  double pan = 0;
  int octaves_up = 0;
};

// Plays written notes onto a track. "a4 d5:2 - e5:3~ |" is the A above middle C for a beat, a D
// for two, a beat's rest, and three beats of tremolo on E. Bar lines are only for the reader.
class Performance {
 public:
  Performance(Track& track, const Mode& mode, double beat_seconds)
      : track_(track), mode_(mode), beat_seconds_(beat_seconds) {}

  // Returns the beat on which the notes end.
  double Play(const Player& player, const std::string& notes, double from_beat = 0);

  // Throws unless the notes fit a whole number of times.
  void Repeat(const Player& player, const std::string& notes, double from_beat, double to_beat);

 private:
  double Hertz(char letter, int octave) const;
  void Strike(const Player& player, double hertz, double at_seconds, double strength);
  void Tremolo(const Player& player, double hertz, double at_seconds, double seconds);

  Track& track_;
  Mode mode_;
  double beat_seconds_;
  Dice dice_;
};

}  // namespace korvel
