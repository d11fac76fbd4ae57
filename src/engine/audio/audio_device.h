#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace korvel {

class Mixer;
class MixerThread;

// Where sound goes. The game thread only notes what its sources ask for; opening the sound card
// and decoding happen on a thread of their own. Without a sound card the game plays on in silence.
class AudioDevice {
 public:
  enum class Output {
    kSpeakers,
    kLoopback,  // No thread, and sound advances only in Listen(), so that tests are repeatable.
    kNone,
  };

  explicit AudioDevice(Output output);
  ~AudioDevice();

  // Call once a frame. A frame's requests take effect together.
  void Update();

  // Holds every sound where it is.
  void SetPaused(bool paused);

  // The next `seconds` of what would be heard, in mono at kSampleRate. Empty unless on loopback.
  std::vector<float> Listen(double seconds);

  static constexpr int kSampleRate = 44100;

 private:
  friend class AudioSource;
  using Request = std::function<void(Mixer&)>;

  int NewSourceId() { return ++last_source_id_; }
  void Post(Request request);

  std::unique_ptr<MixerThread> speakers_;
  std::unique_ptr<Mixer> loopback_;
  std::vector<Request> requests_;
  int last_source_id_ = 0;
};

}  // namespace korvel
