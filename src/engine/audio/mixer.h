#pragma once

#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/source_settings.h"

namespace korvel {

class SampleBuffer;
class Voice;

// An open OpenAL device and all that plays on it. It belongs to the thread that opened it.
class Mixer {
 public:
  // Call before the first Open, from the main thread: it writes to the environment.
  static void QuietenLibrary();

  // Null when there is no such device.
  static std::unique_ptr<Mixer> OpenSpeakers();
  static std::unique_ptr<Mixer> OpenLoopback(int sample_rate);
  ~Mixer();

  void Play(int source, const QString& file, const SourceSettings& settings);
  void PlayOneShot(int source, const QString& file, const SourceSettings& settings);
  void Apply(int source, const SourceSettings& settings);
  void Stop(int source);
  void SetPaused(bool paused);

  // Starts what was asked for, feeds the streams and forgets what has ended.
  void Advance();
  bool NeedsAdvancing() const { return !paused_ && !(clips_.empty() && one_shots_.empty()); }

  // Loopback only.
  std::vector<float> Render(size_t frames);

 private:
  class Context;

  static std::unique_ptr<Mixer> On(std::unique_ptr<Context> context);
  explicit Mixer(std::unique_ptr<Context> context);
  std::unique_ptr<Voice> NewVoice(const QString& file, const SourceSettings& settings);

  std::unique_ptr<Context> context_;
  std::map<QString, std::shared_ptr<SampleBuffer>> decoded_;
  std::map<int, std::unique_ptr<Voice>> clips_;  // By source, as are the one-shots.
  std::multimap<int, std::unique_ptr<Voice>> one_shots_;
  bool paused_ = false;
};

}  // namespace korvel
