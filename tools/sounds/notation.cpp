/*
 * Turns written notes into sound on a track. Play splits the text into words, works out each
 * note's pitch and start, and has Strike add one instrument sound; a trailing ~ brings further
 * strokes from Tremolo. Play returns the beat it reached, which Repeat feeds back in as the next
 * start.
 */
#include "notation.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace korvel {
namespace {

// Octave numbers change at C, so c to g lie below the a of their own octave: c4 is 900 cents under
// a4.
constexpr std::array<int, 7> kCentsFromA = {0, 200, -900, -700, -500, -400, -200};
constexpr double kLatestStrokeSeconds = 0.006;
constexpr double kTremoloStrokeSeconds = 0.085;
constexpr double kTremoloStrength = 0.32;

double Beats(const std::string& note) {
  const size_t colon = note.find(':');
  // Parsing stops at the first character that is not part of a number, so "e5:3~" gives 3.
  return colon == std::string::npos ? 1 : std::stod(note.substr(colon + 1));
}

}  // namespace

double Performance::Play(const Player& player, const std::string& notes, double from_beat) {
  double beat = from_beat;
  std::istringstream words(notes);
  for (std::string note; words >> note;) {
    if (note == "|") continue;
    if (note.front() != '-') {
      const double hertz = Hertz(note.front(), std::stoi(note.substr(1)) + player.octaves_up);
      Strike(player, hertz, beat * beat_seconds_, 1);
      if (note.back() == '~')
        Tremolo(player, hertz, beat * beat_seconds_, Beats(note) * beat_seconds_);
    }
    beat += Beats(note);
  }
  return beat;
}

void Performance::Repeat(const Player& player, const std::string& notes, double from_beat,
                         double to_beat) {
  double beat = from_beat;
  while (beat < to_beat) beat = Play(player, notes, beat);
  // Four beats of notes fill 0 to 8 in two rounds; for 0 to 10 a third round reaches 12 and this
  // throws, with the notes already on the track.
  if (beat != to_beat) throw std::invalid_argument("These notes do not fill their bars: " + notes);
}

double Performance::Hertz(char letter, int octave) const {
  const auto index = static_cast<size_t>(letter - 'a');
  // With kShurOnA, b4 is 200 - 55 = 145 cents above 440, about 478 Hz. A letter outside a to g
  // makes at() throw.
  return 440 * std::exp2(octave - 4 + (kCentsFromA.at(index) + mode_.at(index)) / 1200.0);
}

// A hand is never exactly on time, nor strikes twice with the same strength.
void Performance::Strike(const Player& player, double hertz, double at_seconds, double strength) {
  const double late = dice_.Between(0, kLatestStrokeSeconds);
  const double gain = player.gain * strength * dice_.Between(0.8, 1);
  track_.Add(player.instrument(hertz, dice_), at_seconds + late, gain, player.pan);
}

void Performance::Tremolo(const Player& player, double hertz, double at_seconds, double seconds) {
  const auto strokes = static_cast<int>(seconds / kTremoloStrokeSeconds);
  // Play has already struck the note at full strength, so the weaker strokes begin two intervals
  // later.
  for (int stroke = 2; stroke < strokes; ++stroke) {
    const double fading = 1 - 0.7 * stroke / strokes;
    Strike(player, hertz, at_seconds + stroke * kTremoloStrokeSeconds, kTremoloStrength * fading);
  }
}

}  // namespace korvel
