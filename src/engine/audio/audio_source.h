#pragma once

#include <QString>

#include "engine/audio/source_settings.h"

namespace korvel {

class AudioDevice;

// Plays one clip at a time, and one-shots over it. A clip is a sound file or a Qt resource; one
// that cannot be read is silent. The device must outlive its sources.
class AudioSource {
 public:
  explicit AudioSource(AudioDevice& device);
  ~AudioSource();
  Q_DISABLE_COPY_MOVE(AudioSource)

  // Takes effect at the next Play().
  void SetClip(QString file);
  const QString& Clip() const { return clip_; }

  // These also change what is already playing. A muted source keeps its place in the clip.
  void SetLoop(bool loop);
  void SetVolume(float volume);  // Limited to 0..1.
  void SetPitch(float pitch);    // 2 is twice as fast and an octave higher.
  void SetMute(bool mute);
  bool Loop() const { return settings_.loop; }
  float Volume() const { return settings_.volume; }
  float Pitch() const { return settings_.pitch; }
  bool Mute() const { return settings_.mute; }

  // Starts the clip from its beginning. Cuts off the previous clip, but no one-shot.
  void Play();

  // Ends the clip and the one-shots.
  void Stop();

  // Follows the source's pitch and mute. `volume` stands in for the source's own, which belongs
  // to whichever clip was played last.
  void PlayOneShot(QString file, float volume = 1);

 private:
  void PostSettings();

  AudioDevice& device_;
  const int id_;
  QString clip_;
  SourceSettings settings_;
};

}  // namespace korvel
