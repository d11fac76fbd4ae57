/*
 * Gathers what the sources ask for during a frame and hands it over as one job, to the speakers'
 * thread or straight to the loopback mixer. Requests run in the order they were posted. With
 * neither output open, Post() drops them, so that nothing piles up.
 */
#include "engine/audio/audio_device.h"

#include <cmath>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/audio/mixer_thread.h"

namespace korvel {

AudioDevice::AudioDevice(Output output) {
  if (output == Output::kNone) return;
  Mixer::QuietenLibrary();
  if (output == Output::kSpeakers) speakers_ = std::make_unique<MixerThread>();
  if (output == Output::kLoopback) loopback_ = Mixer::OpenLoopback(kSampleRate);
}

AudioDevice::~AudioDevice() = default;

void AudioDevice::Update() {
  if (requests_.empty()) return;
  // The job owns its batch, since the mixer's thread may run it after Update() has returned and
  // requests_ is filling again.
  Request frame = [requests = std::exchange(requests_, {})](Mixer& mixer) {
    for (const Request& request : requests) request(mixer);
  };
  if (speakers_)
    speakers_->Post(std::move(frame));
  else if (loopback_)
    frame(*loopback_);
}

void AudioDevice::SetPaused(bool paused) {
  Post([paused](Mixer& mixer) { mixer.SetPaused(paused); });
  Update();  // A paused game may have no next frame.
}

std::vector<float> AudioDevice::Listen(double seconds) {
  if (!loopback_) return {};
  Update();
  return loopback_->Render(static_cast<size_t>(std::lround(seconds * kSampleRate)));
}

void AudioDevice::Post(Request request) {
  if (speakers_ || loopback_) requests_.push_back(std::move(request));
}

}  // namespace korvel
