#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace korvel {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<double>;

size_t Frames(double seconds);
void FadeOut(Samples& samples, double seconds);

// A recording in one or two channels that grows as notes are added to it.
struct Track {
  static Track Mono() { return {std::vector<Samples>(1)}; }
  static Track Stereo() { return {std::vector<Samples>(2)}; }

  size_t Length() const { return channels.front().size(); }

  // `pan` runs from -1, left, to 1, right.
  void Add(const Samples& note, double at_seconds, double gain, double pan = 0);

  // Lets the sound die away by `seconds`.
  void EndAt(double seconds);

  // Moves whatever rings on past `seconds` to the beginning, so that the track loops seamlessly.
  void LoopAt(double seconds);

  // Removes rumble and any constant offset, which waste headroom.
  void CutLows();

  // Brings the loudest stretch to `decibels` below full scale, as far as the peaks allow.
  void SetLoudness(double decibels);

  std::vector<Samples> channels;
};

struct NamedTrack {
  std::string name;
  Track track;
};

}  // namespace korvel
