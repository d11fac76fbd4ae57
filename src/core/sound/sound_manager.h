#pragma once

#include <QPointer>

#include "core/sound/prefs_enum_store.h"
#include "core/sound/sound_class.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/unique.h"
#include "engine/widgets/picture.h"

namespace korvel {

// One source for effects, so that a new effect cuts off the last, and one for music.
class SoundManager : public Unique<SoundManager> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Picture* soundBtnMenu MEMBER SoundBtnMenu REQUIRED)
  Q_PROPERTY(korvel::Picture* musicBtnMenu MEMBER MusicBtnMenu REQUIRED)

 public:
  static constexpr float MusicVolume = 0.5F;
  static constexpr double TimerSmoothVolume = 0.1;  // Seconds between two steps of a fade.

  SoundManager();

  // Plays an effect, or fades over to other music. A name without an entry changes nothing.
  void PlaySound(SoundEnum name, bool env_sound);
  // Over the effect that is playing. `clip` is a file of content/sounds without its ending.
  void PlayOneShot(const QString& clip);
  // Whether the effect source's clip, playing or not, is that of the effect at `position`.
  bool EffectSourceHolds(std::size_t position) const;
  void SetMute(PrefsEnum sound_type, bool mute);
  bool SoundCurrentMuteState() const { return EnvSound.Mute(); }
  bool MusicCurrentMuteState() const { return BackSound.Mute(); }

  std::vector<SoundClass> EnvironmentSounds = EffectEntries();
  std::vector<SoundClass> BackgroundSounds = MusicEntries();
  AudioSource EnvSound;
  AudioSource BackSound;
  Picture* SoundBtnMenu = nullptr;
  Picture* MusicBtnMenu = nullptr;

 private:
  void OnCreate() override;
  void LoadSoundSettings(PrefsEnum sound_type);
  Routine FadeMusicTo(QString file);
};

void PlayEffect(SoundEnum name);
void PlayMusic(SoundEnum name);

}  // namespace korvel
