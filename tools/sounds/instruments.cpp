/*
 * Computes each note from arithmetic and the dice alone. An instrument lists its partials, by hand
 * or, for strings, through Overtones; Sound adds them up, lays filtered noise over the start and
 * fades the first moment in. The helpers lengthen the note as they need, so it ends with its
 * longest part. One more or one fewer draw from the dice shifts the numbers that later sounds get
 * from them.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

// Every instrument is a sum of dying sine waves, one for each way its string, skin or metal
// vibrates, and a puff of noise for the stroke.

namespace korvel {
namespace {

using std::numbers::pi;

// Partials above this are left out. At 880 Hz that is a ratio of 12.5, so a santur string keeps 12
// of its 20 overtones.
constexpr double kHighestHertz = 11000;
constexpr double kInaudible = 1e-3;
constexpr double kAttackSeconds = 0.0015;

struct Partial {
  double ratio;  // To the note's frequency.
  double level;
  double seconds;  // Until it has fallen by 60 dB.
};

struct Stroke {
  double level;
  double seconds;
  // Where the two filters in AddStroke begin to dull the noise.
  double treble_hertz;
};

struct String {
  double struck_at;   // As a share of its length.
  double mellowness;  // How steeply the overtones weaken.
  double stiffness;   // How far they are stretched sharp.
  double seconds;     // How long the A above middle C rings.
};

// Multiplying by this once a frame leaves a thousandth after the given seconds, and about 0.032,
// which is 30 dB less, at half that time.
double DecayPerFrame(double seconds) { return std::pow(kInaudible, 1 / (seconds * kSampleRate)); }

// Turns a shrinking complex number and adds its imaginary part, which spares a sine and a power
// for each frame. It starts on the real axis, so the wave begins at zero.
void AddPartial(Samples& note, double hertz, const Partial& partial) {
  if (hertz * partial.ratio > kHighestHertz) return;
  const size_t frames = Frames(partial.seconds);
  note.resize(std::max(note.size(), frames));
  const auto step =
      std::polar(DecayPerFrame(partial.seconds), 2 * pi * hertz * partial.ratio / kSampleRate);
  std::complex<double> wave = partial.level;
  for (size_t i = 0; i < frames; ++i, wave *= step) note[i] += wave.imag();
}

void AddStroke(Samples& note, const Stroke& stroke, Dice& dice) {
  note.resize(std::max(note.size(), Frames(stroke.seconds)));
  // The share of the gap to its input that a one-pole low-pass closes in one frame. Two in a row
  // cut the treble more steeply.
  const double follow = 1 - std::exp(-2 * pi * stroke.treble_hertz / kSampleRate);
  const double decay = DecayPerFrame(stroke.seconds);
  double level = stroke.level, soft = 0, softer = 0;
  for (size_t i = 0; i < Frames(stroke.seconds); ++i, level *= decay) {
    soft += follow * (dice.Between(-1, 1) - soft);
    softer += follow * (soft - softer);
    note[i] += level * softer;
  }
}

Samples Sound(double hertz, const std::vector<Partial>& partials, const Stroke& stroke,
              Dice& dice) {
  Samples note;
  for (const Partial& partial : partials) AddPartial(note, hertz, partial);
  AddStroke(note, stroke, dice);
  // The note must be at least this long for the loop below. The stroke alone sees to that, even if
  // all partials are too high: the shortest one here lasts 10 ms.
  const size_t attack = Frames(kAttackSeconds);
  for (size_t i = 0; i < attack; ++i)
    note[i] *= static_cast<double>(i) / static_cast<double>(attack);
  return note;
}

std::vector<Partial> Overtones(const String& string, double hertz, Dice& dice) {
  constexpr double kOvertones = 20;
  constexpr double kDampingPerOvertone = 0.28;
  const double struck_at = string.struck_at * dice.Between(0.9, 1.1);
  // Higher strings die sooner: at 880 Hz the santur's 3 seconds become about 2.3, at 220 Hz about
  // 4.
  const double seconds = string.seconds * std::pow(440 / hertz, 0.4);
  std::vector<Partial> partials;
  for (double n = 1; n <= kOvertones; ++n) {
    // Dividing by the first sine gives the fundamental a level of 1. An overtone that has a still
    // point where the string is struck vanishes: struck at a fifth of its length, a string lacks
    // its fifth overtone. A negative level only turns the wave over.
    partials.push_back({
        .ratio = n * std::sqrt(1 + string.stiffness * (n * n - 1)),
        .level = std::sin(pi * n * struck_at) / std::sin(pi * struck_at) /
                 std::pow(n, string.mellowness),
        .seconds = seconds / (1 + kDampingPerOvertone * (n - 1)),
    });
  }
  return partials;
}

}  // namespace

// Each note has a course of strings, never quite in tune with each other: hence the shimmer.
Samples Santur(double hertz, Dice& dice) {
  constexpr String kSteel = {
      .struck_at = 0.13, .mellowness = 1.75, .stiffness = 8e-5, .seconds = 3};
  std::vector<Partial> course;
  // Overtones runs anew for each string, so each is struck at its own spot. At 440 Hz the second
  // string lies 0.6 Hz below the first, and the two swell and fade about every 1.6 seconds.
  for (const auto& [tuning, level] : {std::pair{1.0, 0.5}, {0.9986, 0.2}, {1.0017, 0.16}}) {
    for (const Partial& partial : Overtones(kSteel, hertz, dice)) {
      course.push_back({partial.ratio * tuning, partial.level * level, partial.seconds});
    }
  }
  return Sound(hertz, course, {.level = 0.5, .seconds = 0.03, .treble_hertz = 2500}, dice);
}

Samples Setar(double hertz, Dice& dice) {
  constexpr String kBrass = {
      .struck_at = 0.19, .mellowness = 1.6, .stiffness = 3e-5, .seconds = 1.9};
  return Sound(hertz, Overtones(kBrass, hertz, dice),
               {.level = 0.4, .seconds = 0.02, .treble_hertz = 3500}, dice);
}

Samples MutedSetar(double hertz, Dice& dice) {
  // A steeper fall of the overtones, a shorter ring and a duller stroke than the open setar's.
  constexpr String kDamped = {
      .struck_at = 0.22, .mellowness = 2.2, .stiffness = 3e-5, .seconds = 0.6};
  return Sound(hertz, Overtones(kDamped, hertz, dice),
               {.level = 0.4, .seconds = 0.02, .treble_hertz = 1200}, dice);
}

Samples Bell(double hertz, Dice& dice) {
  // The first two partials are 0.3 percent apart, so they beat, about 2.6 times a second at 880
  // Hz.
  return Sound(
      hertz, {{1, 0.8, 2.2}, {1.003, 0.2, 1.8}, {2, 0.2, 1.1}, {2.99, 0.1, 0.6}, {5.4, 0.06, 0.2}},
      {.level = 0.1, .seconds = 0.01, .treble_hertz = 6000}, dice);
}

Samples Coin(double hertz, Dice& dice) {
  return Sound(hertz, {{1, 0.8, 0.4}, {1.73, 0.3, 0.2}, {2.33, 0.25, 0.16}, {3.91, 0.12, 0.08}},
               {.level = 0.4, .seconds = 0.01, .treble_hertz = 7000}, dice);
}

Samples WoodBlock(double hertz, Dice& dice) {
  return Sound(hertz, {{1, 1, 0.1}, {2.57, 0.3, 0.045}, {4.2, 0.1, 0.02}},
               {.level = 0.5, .seconds = 0.012, .treble_hertz = 3000}, dice);
}

Samples FrameDrum(double hertz, Dice& dice) {
  // The higher a partial, the sooner it fades, so a stroke ends as a plain low tone.
  return Sound(
      hertz,
      {{1, 1, 0.55}, {1.59, 0.45, 0.3}, {2.14, 0.35, 0.22}, {2.65, 0.2, 0.16}, {3.5, 0.12, 0.1}},
      {.level = 1, .seconds = 0.08, .treble_hertz = 700}, dice);
}

Samples DrumRim(double hertz, Dice& dice) {
  return Sound(hertz, {{1, 0.5, 0.11}, {1.47, 0.4, 0.08}, {2.09, 0.3, 0.06}, {2.92, 0.2, 0.05}},
               {.level = 1.6, .seconds = 0.08, .treble_hertz = 3200}, dice);
}

}  // namespace korvel
