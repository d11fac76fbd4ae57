/*
 * Turns calls on a source into requests that a mixer runs later. Each request carries the source's
 * id and copies of what it needs, never the source itself, which is why even the destructor can
 * post a Stop().
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_device.h"
#include "engine/audio/mixer.h"

namespace korvel {

AudioSource::AudioSource(AudioDevice& device) : device_(device), id_(device.NewSourceId()) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(QString file) { clip_ = std::move(file); }

void AudioSource::SetLoop(bool loop) {
  settings_.loop = loop;
  PostSettings();
}

void AudioSource::SetVolume(float volume) {
  settings_.volume = std::clamp(volume, 0.0f, 1.0f);
  PostSettings();
}

void AudioSource::SetPitch(float pitch) {
  settings_.pitch = pitch;
  PostSettings();
}

void AudioSource::SetMute(bool mute) {
  settings_.mute = mute;
  PostSettings();
}

void AudioSource::Play() {
  // The clip and settings as they are now: a SetClip() after this does not alter the request.
  device_.Post([id = id_, file = clip_, settings = settings_](Mixer& mixer) {
    mixer.Play(id, file, settings);
  });
}

void AudioSource::Stop() {
  device_.Post([id = id_](Mixer& mixer) { mixer.Stop(id); });
}

// Works on a copy, so that the source keeps its own volume and loop, and a looping source's
// one-shot still ends.
void AudioSource::PlayOneShot(QString file, float volume) {
  SourceSettings settings = settings_;
  settings.volume = std::clamp(volume, 0.0f, 1.0f);
  settings.loop = false;
  device_.Post([id = id_, file = std::move(file), settings](Mixer& mixer) {
    mixer.PlayOneShot(id, file, settings);
  });
}

void AudioSource::PostSettings() {
  device_.Post([id = id_, settings = settings_](Mixer& mixer) { mixer.Apply(id, settings); });
}

}  // namespace korvel
