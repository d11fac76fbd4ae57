/*
 * Mixes notes into channels of samples and finishes the result. Add places sounds and grows the
 * track; EndAt or LoopAt then settles its length, CutLows filters it and SetLoudness scales it.
 * Frames turns seconds into sample positions throughout. Adding notes after SetLoudness would undo
 * its limit on the peaks.
 */
#include "track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvel {
namespace {

constexpr double kLowCutHertz = 40;
constexpr double kLoudnessWindowSeconds = 0.2;
constexpr double kHighestPeak = 0.7;  // Music and an effect play together.

double LoudestRms(const Samples& samples) {
  const size_t window = Frames(kLoudnessWindowSeconds);
  double energy = 0, most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // Keeps a running sum over the last 0.2 seconds, so the cost does not depend on the window's
    // size.
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return std::sqrt(most / static_cast<double>(window));
}

}  // namespace

// Rounds to the nearest frame; `seconds` must not be negative, as the result is unsigned.
size_t Frames(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

void FadeOut(Samples& samples, double seconds) {
  const size_t frames = std::min(Frames(seconds), samples.size());
  for (size_t i = 0; i < frames; ++i) {
    const double left = static_cast<double>(i) / static_cast<double>(frames);
    // Counts back from the end: the last sample becomes 0, and one halfway into the fade keeps a
    // quarter.
    samples[samples.size() - 1 - i] *= left * left;
  }
}

void Track::Add(const Samples& note, double at_seconds, double gain, double pan) {
  const size_t start = Frames(at_seconds);
  double side = -1;
  for (Samples& channel : channels) {
    channel.resize(std::max(channel.size(), start + note.size()));
    // The squares of both shares add up to 1, so a note keeps its power wherever it is panned; the
    // centre gives each side about 0.707.
    const double share = channels.size() == 1 ? 1 : std::sqrt((1 + side * pan) / 2);
    for (size_t i = 0; i < note.size(); ++i) channel[start + i] += note[i] * gain * share;
    side = 1;
  }
}

void Track::EndAt(double seconds) {
  for (Samples& channel : channels) {
    channel.resize(Frames(seconds));
    FadeOut(channel, seconds / 3);
  }
}

void Track::LoopAt(double seconds) {
  const size_t length = Frames(seconds);
  for (Samples& channel : channels) {
    // The remainder lets a tail longer than the loop wrap repeatedly: with a length of 10, frame
    // 23 lands on 3.
    for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
  }
}

void Track::CutLows() {
  const double follow = 2 * std::numbers::pi * kLowCutHertz / kSampleRate;
  for (Samples& channel : channels) {
    double lows = 0;
    for (double& sample : channel) {
      // `lows` trails the signal slowly enough to follow only what lies below about 40 Hz, and
      // that part is subtracted.
      lows += follow * (sample - lows);
      sample -= lows;
    }
  }
}

void Track::SetLoudness(double decibels) {
  double rms = 0, peak = 0;
  for (const Samples& channel : channels) {
    rms = std::max(rms, LoudestRms(channel));
    for (const double sample : channel) peak = std::max(peak, std::abs(sample));
  }
  // At -20 decibels the target is 0.1. With an RMS of 0.05 and a peak of 0.5, the limits are 2 and
  // 1.4, so 1.4 wins. One gain for all channels preserves their balance.
  const double gain = std::min(std::pow(10, decibels / 20) / rms, kHighestPeak / peak);
  for (Samples& channel : channels) {
    for (double& sample : channel) sample *= gain;
  }
}

}  // namespace korvel
