/*
 * Writes out five looping pieces as strings of notes and renders them. Each piece makes a stereo
 * track, layers its parts on it through a Performance with one scale and one tempo, and hands it
 * to AsLoop with its length in seconds. Positions are counted in beats. The parts stay together
 * because the beats of each pattern divide the span it fills, so a note added without taking its
 * beats from another shifts the rest of its part.
 */
#include "music.h"

#include "notation.h"
#include "reverb.h"

namespace korvel {
namespace {

constexpr Room kCourtyard = {.seconds = 2.2, .wetness = 1.1};

// The santur and the setar lie on opposite sides, which keeps them apart when both play the same
// tune.
constexpr Player kSantur = {.instrument = Santur, .gain = 1, .pan = 0.25};
constexpr Player kSetar = {.instrument = Setar, .gain = 0.7, .pan = -0.3};
// Takes the notes written for the santur and sounds them an octave lower.
constexpr Player kLowSetar = {.instrument = Setar, .gain = 0.6, .pan = -0.3, .octaves_up = -1};
constexpr Player kBackingSetar = {.instrument = Setar, .gain = 0.3, .pan = -0.5};
constexpr Player kBackingSantur = {.instrument = Santur, .gain = 0.36, .pan = 0.5};
constexpr Player kBass = {.instrument = Santur, .gain = 0.45};
constexpr Player kBells = {.instrument = Bell, .gain = 0.2, .pan = 0.6};
constexpr Player kDrum = {.instrument = FrameDrum, .gain = 0.6};
constexpr Player kRim = {.instrument = DrumRim, .gain = 0.3, .pan = -0.2};

// Reverb is added before the loop is cut, since it rings on past the last note. Loudness is set
// last, as each step before it changes the level. The seconds must match the end of the last beat:
// fewer would end the loop inside a bar, and more would leave a gap.
Track AsLoop(Track track, double seconds, double decibels) {
  AddReverb(track, kCourtyard);
  track.CutLows();
  track.LoopAt(seconds);
  track.SetLoudness(decibels);
  return track;
}

// A lilting dance in six-eight: the santur's tune, the setar's echo of it, a descent, then both.
Track IntroMusic() {
  constexpr double kBeatSeconds = 0.22;
  // Eight bars of six beats. Each of the four strings below must add up to these 48.
  constexpr double kVerse = 8 * 6;
  const std::string tune =
      "a4:2 d5 d5:2 e5 | f5:2 e5 d5:3~ | e5 f5 g5 f5:2 e5 | d5 e5 c5 d5:3~ | "
      "a4:2 d5 d5:2 e5 | f5:2 g5 a5:3~ | g5 f5 e5 f5 e5 c5 | d5:6~";
  const std::string descent =
      "a5:2 a5 a5 g5 f5 | g5:2 g5 g5 f5 e5 | f5:2 f5 f5 e5 d5 | e5:3~ a4:3 | "
      "a4 b4 c5 d5:2 e5 | f5 g5 f5 e5:2 d5 | c5 d5 e5 c5:2 b4 | a4:6~";
  const std::string tune_bass = "d3:6 | d3:6 | g2:6 | a2:3 d3:3 | d3:6 | f3:6 | g2:3 a2:3 | d3:6";
  const std::string descent_bass = "f3:6 | g3:6 | d3:6 | a2:6 | a2:6 | d3:6 | a2:6 | a2:6";

  Track track = Track::Stereo();
  Performance band(track, kEsfahanOnD, kBeatSeconds);
  band.Repeat(kSantur, tune, 0, kVerse);
  // Six beats long, so it goes round eight times in the verse.
  band.Repeat(kBackingSetar, "-:2 a3 d4:2 a3", 0, kVerse);

  band.Repeat(kLowSetar, tune, kVerse, 2 * kVerse);
  // Sounds in the second half of every other bar, where the tune holds a long note.
  band.Repeat(kBackingSantur, "-:6 | -:3 a5 f5 d5 | -:6 | -:3 d5 f5 a5", kVerse, 2 * kVerse);
  // Goes round twice, once under the santur's tune and once under the setar's.
  band.Repeat(kBass, tune_bass, 0, 2 * kVerse);

  band.Repeat(kSantur, descent, 2 * kVerse, 3 * kVerse);
  band.Repeat(kBackingSetar, "-:2 a3 a3:2 a3", 2 * kVerse, 3 * kVerse);
  band.Repeat(kBass, descent_bass, 2 * kVerse, 3 * kVerse);

  band.Repeat(kSantur, tune, 3 * kVerse, 4 * kVerse);
  band.Repeat(kLowSetar, tune, 3 * kVerse, 4 * kVerse);
  band.Repeat(kBass, tune_bass, 3 * kVerse, 4 * kVerse);
  band.Repeat(kBells, "a6:12 | d6:12", 3 * kVerse, 4 * kVerse);

  band.Repeat(kDrum, "d2:6 | d2:3 d2:3", 0, 4 * kVerse);
  band.Repeat(kRim, "-:2 a4 a4:2 a4 | -:2 a4 -:1 a4:0.5 a4:0.5 a4", 0, 4 * kVerse);
  // Four verses are 192 beats, which at 0.22 seconds each make a loop of 42.24 seconds.
  return AsLoop(track, 4 * kVerse * kBeatSeconds, -17);
}

// A stroll through the garden, in four: the setar asks and the santur answers.
Track MenuMusic() {
  constexpr double kBeatSeconds = 0.32;
  // Four bars of eight beats, the length of the question, the answer and the climb alike.
  constexpr double kVerse = 4 * 8;
  const std::string question =
      "a4:2 a4 b4 c5:2 d5:2 | c5 b4 a4 b4 g4:4 | a4 b4 c5 d5 c5:1.5 b4:0.5 c5 b4 | a4:6~ -:2";
  const std::string answer =
      "d5:2 d5 e5 f5:2 e5 d5 | e5:2 d5 c5 d5:4~ | c5 d5 e5 d5 c5 b4 a4 g4 | b4:2 c5 b4 a4:4~";
  const std::string climb =
      "e5:2 a5:2 g5 f5 e5:2 | f5 g5 f5 e5 d5:4~ | e5 f5 e5 d5 c5 d5 c5 b4 | c5:2 d5:2 e5:4~";

  Track track = Track::Stereo();
  Performance band(track, kShurOnA, kBeatSeconds);
  band.Repeat(kSetar, question, 0, kVerse);
  band.Repeat(kBackingSantur, "-:2 e4:4 e4:2 | -:2 d4:4 d4:2 | -:2 e4:4 d4:2 | -:2 e4:2 a5 g5 e5:2",
              0, kVerse);
  band.Repeat(kBass, "a2:8 | g2:8 | a2:4 g2:4 | a2:8", 0, kVerse);

  // Three verses in one string, 96 beats, which fill the piece from the second verse to its end. A
  // change in the length of any of them moves those after it away from the other parts.
  band.Play(kSantur, answer + " | " + climb + " | " + answer, kVerse);
  // Stops before the last verse, where the low setar joins the santur in the answer.
  band.Repeat(kBackingSetar,
              "-:1 a3 d4 a3:2 a3 d4 a3 | -:1 g3 d4 g3:2 g3 d4 g3 | "
              "-:1 g3 c4 g3:2 g3 d4 g3 | -:1 a3 e4 a3:2 a3 e4 a3",
              kVerse, 3 * kVerse);
  band.Repeat(kBass, "d3:8 | g2:8 | c3:4 g2:4 | a2:8", kVerse, 4 * kVerse);
  band.Repeat(kBells, "a6:16 | e6:16", 2 * kVerse, 3 * kVerse);
  band.Repeat(kLowSetar, answer, 3 * kVerse, 4 * kVerse);

  band.Repeat(kDrum, "d2:8 | d2:3 d2:5", 0, 4 * kVerse);
  band.Repeat(kRim, "-:3 a4:3 a4:2 | -:4 a4:2 a4 a4", kVerse, 4 * kVerse);
  return AsLoop(track, 4 * kVerse * kBeatSeconds, -18);
}

// Heard for hours while thinking: no drum, no tremolo, and a tune that leaves room for the effects.
Track GameMusic() {
  constexpr double kBeatSeconds = 0.5;
  constexpr double kVerse = 8 * 6;
  // These two stand in for the santur above with less gain, and the ripples lie on the other side
  // from the tune.
  constexpr Player kSoftSantur = {.instrument = Santur, .gain = 0.65, .pan = 0.25};
  constexpr Player kRipples = {.instrument = Santur, .gain = 0.3, .pan = -0.35};
  const std::string ripples =
      "d3 a3 d4 e4 f4 a3 | d3 a3 d4 f4 e4 a3 | g2 d3 b3 d4 g4 d4 | d3 a3 d4 e4 f4 a3 | "
      "b2 f3 b3 d4 f4 d4 | g2 d3 b3 d4 e4 d4 | a2 e3 a3 d4 e4 a3 | d3 a3 d4 f4 d4 a3";
  const std::string first =
      "a4:3 d5:2 e5 | f5:4 e5 d5 | b4:3 d5:2 b4 | a4:6 | "
      "d5:3 f5:2 e5 | d5:2 b4:2 g4:2 | a4:2 b4 d5 e5:2 | d5:6";
  const std::string second =
      "f5:3 g5 a5:2 | -:2 a5 g5 f5 e5 | g5:3 f5 e5 d5 | f5:6 | "
      "f5:2 e5 d5 b4:2 | -:1 b4 d5 e5:0.5 f5:0.5 e5:2 | e5:2 d5:2 c5:2 | d5:6";

  Track track = Track::Stereo();
  Performance band(track, kMahurOnD, kBeatSeconds);
  band.Repeat(kRipples, ripples, 0, 2 * kVerse);
  // Both halves together have 96 beats, so the tune is heard once in the loop while the ripples go
  // round twice.
  band.Repeat(kSoftSantur, first + " | " + second, 0, 2 * kVerse);
  // Two spans of 24 beats. The bells enter after 20 beats of each, during the six-beat note that
  // fills every fourth bar of the tune.
  band.Repeat(kBells, "-:20 a5 d6:3 | -:20 f6 d6:3", 0, 2 * kVerse);
  // The lowest loudness of the five pieces.
  return AsLoop(track, 2 * kVerse * kBeatSeconds, -22);
}

// The crossword's home, where the master waits by the chests: slow, in Shur, the setar's lines
// with the santur's rain under them.
Track KorvelPlusIdle() {
  constexpr double kBeatSeconds = 0.42;
  constexpr double kVerse = 4 * 8;
  const std::string line =
      "e5:3 d5 c5:2 b4:2 | a4:2 b4 c5 b4:4 | c5:2 d5 e5 d5 c5 b4 a4 | b4:6 -:2";
  const std::string answer =
      "a4:2 c5:2 e5:3 d5 | c5 d5 c5 b4 a4:4 | g4 a4 b4 c5 b4:2 a4:2 | a4:6 -:2";
  const std::string rain =
      "a3 e4 a4 e4 a3 e4 a4 e4 | g3 d4 g4 d4 g3 d4 g4 d4 | "
      "f3 c4 f4 c4 g3 d4 g4 d4 | a3 e4 a4 e4 a3 e4 a4 e4";

  Track track = Track::Stereo();
  Performance band(track, kShurOnA, kBeatSeconds);
  band.Repeat(kBackingSantur, rain, 0, 2 * kVerse);
  band.Play(kSetar, line + " | " + answer, 0);
  // Follows the lowest notes of the rain an octave below, with f and g sharing the third bar, so a
  // change of harmony has to be made in both strings.
  band.Repeat(kBass, "a2:8 | g2:8 | f2:4 g2:4 | a2:8", 0, 2 * kVerse);
  // Silent for three bars, then one bell in the fourth, as the setar's line comes to rest: e6 the
  // first time, a6 the second.
  band.Repeat(kBells, "-:24 e6:8 | -:24 a6:8", 0, 2 * kVerse);
  return AsLoop(track, 2 * kVerse * kBeatSeconds, -21);
}

// Played while a chest of the crossword is open: the drum's dance under a bright santur.
Track KorvelPlusChestOpen() {
  constexpr double kBeatSeconds = 0.2;
  constexpr double kVerse = 6 * 4;
  const std::string tune = "d5 e5 f5 a5:2 f5 | e5 f5 e5 d5:3 | a4 d5 e5 f5:2 e5 | d5:6";

  Track track = Track::Stereo();
  Performance band(track, kMahurOnD, kBeatSeconds);
  band.Repeat(kSantur, tune, 0, 2 * kVerse);
  band.Repeat(kBackingSetar, "d4:3 a3:3 | a3:3 d4:3", 0, 2 * kVerse);
  band.Repeat(kBass, "d3:6 | a2:6 | d3:6 | a2:3 d3:3", 0, 2 * kVerse);
  // The one pattern as long as the whole loop: d7 closes the first round and a6 the second. The
  // notes of the other parts repeat after a verse or less.
  band.Repeat(kBells, "-:18 d7:6 | -:18 a6:6", 0, 2 * kVerse);
  band.Repeat(kDrum, "d2:3 d2:3", 0, 2 * kVerse);
  band.Repeat(kRim, "-:1 a4 a4 -:1 a4 a4", 0, 2 * kVerse);
  // The shortest loop: 48 beats of 0.2 seconds, or 9.6 seconds.
  return AsLoop(track, 2 * kVerse * kBeatSeconds, -18);
}

}  // namespace

std::vector<NamedTrack> MakeMusic() {
  // The names become the names of the files, to which main adds .ogg, so whatever loads the music
  // has to use the same ones.
  return {{"IntroMusic", IntroMusic()},
          {"MenuMusic", MenuMusic()},
          {"GameMusic", GameMusic()},
          {"KorvelPlusIdle", KorvelPlusIdle()},
          {"KorvelPlusChestOpen", KorvelPlusChestOpen()}};
}

}  // namespace korvel
