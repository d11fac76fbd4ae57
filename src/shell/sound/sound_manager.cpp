/*
 * Plays effects on one audio source and looping music on another, with a saved mute setting for
 * each. Effects play directly, while a change of music runs as a routine that fades the old track
 * out and then the new one in. Saved settings are applied when the component is created.
 */
#include "shell/sound/sound_manager.h"

#include <QMetaEnum>

#include "engine/core/runtime.h"
#include "shell/profile/storage_manager.h"
#include "shell/startup/linker.h"

namespace korvel {
namespace {

constexpr float kMusicVolume = 0.5F;
constexpr float kFadeStep = 0.1F;
constexpr double kTimerSmoothVolume = 0.1;

QString FileOf(const QString& clip) {
  return Runtime::Get().ContentPath("sounds/" + clip + ".ogg");
}

QString FileOf(SoundEnum name) {
  // The enumerator's own identifier is the file name, so renaming one means renaming its .ogg.
  return FileOf(QMetaEnum::fromType<SoundEnum>().valueToKey(static_cast<int>(name)));
}

// These keys are stored: under a changed key the old setting goes unread and the sound starts
// unmuted.
QString KeyOf(PrefsEnum sound_type) { return sound_type == PrefsEnum::Music ? "Music" : "Sound"; }

}  // namespace

SoundManager::SoundManager() : EnvSound(Runtime::Get().Audio()), BackSound(Runtime::Get().Audio()) {
  BackSound.SetLoop(true);
}

void SoundManager::OnCreate() {
  LoadSoundSettings(PrefsEnum::Sound);
  LoadSoundSettings(PrefsEnum::Music);
}

// A missing key counts as on and is stored as 1. A stored 0 goes through SetMute, which also
// switches the button's sprite and writes 0 again.
void SoundManager::LoadSoundSettings(PrefsEnum sound_type) {
  const QString key = KeyOf(sound_type);
  if (!StorageManager::HasKey(key)) {
    StorageManager::Save(key, 1);
  } else if (StorageManager::Load(key, 0) != 1) {
    SetMute(sound_type, true);
  }
}

void SoundManager::PlaySound(SoundEnum name, bool env_sound) {
  if (!env_sound) {
    Start(FadeMusicTo(FileOf(name)));
    return;
  }
  EnvSound.SetClip(FileOf(name));
  EnvSound.Play();
}

void SoundManager::PlayOneShot(const QString& clip) { EnvSound.PlayOneShot(FileOf(clip)); }

void SoundManager::SetMute(PrefsEnum sound_type, bool mute) {
  if (sound_type == PrefsEnum::Music) {
    BackSound.SetMute(mute);
    MusicBtnMenu->SetSprite(mute ? "icons/music_off" : "icons/music");
  } else {
    EnvSound.SetMute(mute);
    SoundBtnMenu->SetSprite(mute ? "icons/sound_off" : "icons/sound");
  }
  StorageManager::Save(KeyOf(sound_type), mute ? 0 : 1);
}

// The path is taken by value because the coroutine outlives the temporary string that PlaySound
// passes.
Routine SoundManager::FadeMusicTo(QString file) {
  float volume = kMusicVolume;
  while (volume >= 0) {
    // The step comes before the call, so the first volume set is about 0.4, not 0.5.
    BackSound.SetVolume(volume -= kFadeStep);
    co_await Seconds(kTimerSmoothVolume);
  }
  co_await Seconds(kTimerSmoothVolume);
  BackSound.SetClip(file);
  BackSound.Play();
  while (volume <= kMusicVolume) {
    BackSound.SetVolume(volume += kFadeStep);
    co_await Seconds(kTimerSmoothVolume);
  }
}

void PlayEffect(SoundEnum name) { Linker::Link->Sound->PlaySound(name, /*env_sound=*/true); }

void PlayMusic(SoundEnum name) { Linker::Link->Sound->PlaySound(name, /*env_sound=*/false); }

}  // namespace korvel
