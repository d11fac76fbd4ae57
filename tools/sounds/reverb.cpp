/*
 * Adds a room's echo to each channel of a track. AddReverb first makes space for the tail, then
 * Echoes works on a copy of the channel: Scatter blurs it three times and eight delay lines feed
 * back into one another. The result is mixed over the dry sound.
 */
#include "reverb.h"

#include <array>
#include <cmath>

namespace korvel {
namespace {

// Primes, so that the echoes never fall into step.
constexpr std::array<size_t, 8> kEchoFrames = {1153, 1399, 1667, 1949, 2251, 2579, 2903, 3271};
constexpr std::array<size_t, 3> kScatterFrames = {131, 367, 599};
constexpr size_t kExtraFramesOnTheRight = 58;
constexpr double kScatterFeedback = 0.6;
constexpr double kTrebleKept = 0.55;

// An all-pass filter, which smears a sharp attack before it starts to echo.
void Scatter(Samples& samples, size_t frames) {
  Samples line(frames);
  for (size_t i = 0; i < samples.size(); ++i) {
    // The slot still holds what was stored `frames` samples ago. A single 1 comes out as -0.6 at
    // once, then as 1 - 0.6 * 0.6 = 0.64 one delay later.
    const double delayed = line[i % frames];
    line[i % frames] = samples[i] + kScatterFeedback * delayed;
    samples[i] = delayed - kScatterFeedback * line[i % frames];
  }
}

struct EchoPath {
  Samples line;
  double gain;
  double arriving = 0;
};

// A feedback delay network: each path's output is reflected into all of them.
Samples Echoes(Samples samples, double seconds, size_t extra_frames) {
  for (const size_t frames : kScatterFrames) Scatter(samples, frames + extra_frames);
  std::vector<EchoPath> paths;
  for (const size_t frames : kEchoFrames) {
    const double trip_seconds = static_cast<double>(frames + extra_frames) / kSampleRate;
    // The gains of all trips made within `seconds` multiply to 0.001, which is -60 dB. For 1153
    // frames and 2 seconds, one trip keeps about 0.914.
    paths.push_back({Samples(frames + extra_frames), std::pow(1e-3, trip_seconds / seconds)});
  }
  for (size_t i = 0; i < samples.size(); ++i) {
    double mean = 0;
    for (EchoPath& path : paths) {
      // A low-pass filter on each path, so treble dies away sooner than bass.
      path.arriving += kTrebleKept * (path.gain * path.line[i % path.line.size()] - path.arriving);
      mean += path.arriving / kEchoFrames.size();
    }
    // Needs the finished mean, hence a second loop. Subtracting twice the mean preserves the total
    // energy, so the feedback decays only through the gains and the filter.
    for (EchoPath& path : paths)
      path.line[i % path.line.size()] = samples[i] + path.arriving - 2 * mean;
    samples[i] = mean;
  }
  return samples;
}

}  // namespace

void AddReverb(Track& track, const Room& room) {
  size_t extra_frames = 0;
  for (Samples& channel : track.channels) {
    channel.resize(channel.size() + Frames(room.seconds));
    const Samples echoes = Echoes(channel, room.seconds, extra_frames);
    for (size_t i = 0; i < channel.size(); ++i) channel[i] += room.wetness * echoes[i];
    // Different delays on the second channel keep the two echoes from being identical, which gives
    // width.
    extra_frames = kExtraFramesOnTheRight;
  }
}

}  // namespace korvel
