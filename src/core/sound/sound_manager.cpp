/*
 * Plays effects and music through two sources and saves whether each is muted. PlaySound looks a
 * name up in the list of its kind; an effect starts at once, while music goes through FadeMusicTo.
 * SetMute keeps source, menu icon and saved switch in step, and OnCreate brings the saved switches
 * back.
 */
#include "core/sound/sound_manager.h"

#include <algorithm>

#include "engine/bundles/mounted_files.h"
#include "engine/core/runtime.h"

namespace korvel {
namespace {

constexpr float kFadeStep = 0.1F;
constexpr int kSwitchedOn = 1;
constexpr int kSwitchedOff = 0;

QString FileOf(const QString& clip) {
  if (mounted::IsMountedPath(clip)) return clip;
  return Runtime::Get().ContentPath("sounds/" + clip + ".ogg");
}

}  // namespace

SoundManager::SoundManager() : EnvSound(Runtime::Get().Audio()), BackSound(Runtime::Get().Audio()) {
  BackSound.SetLoop(true);
}

// The constructor would be too early: a saved off reaches SetMute, which uses the two pictures,
// and they are still null there.
void SoundManager::OnCreate() {
  LoadSoundSettings(PrefsEnum::Sound);
  LoadSoundSettings(PrefsEnum::Music);
}

// Any saved value but 1 counts as off: a 2 mutes the source, and SetMute then stores 0. A missing
// key is saved as on.
void SoundManager::LoadSoundSettings(PrefsEnum sound_type) {
  if (!PrefsEnumStore::HasKey(sound_type)) {
    PrefsEnumStore::SetInt(sound_type, kSwitchedOn);
  } else if (PrefsEnumStore::GetInt(sound_type) != kSwitchedOn) {
    SetMute(sound_type, true);
  }
}

void SoundManager::PlaySound(SoundEnum name, bool env_sound) {
  const std::vector<SoundClass>& entries = env_sound ? EnvironmentSounds : BackgroundSounds;
  const auto entry = std::ranges::find(entries, name, &SoundClass::Name);
  if (entry == entries.end()) return;
  if (!env_sound) {
    // The coroutine takes the path by value, since this temporary is gone before the clip changes.
    Start(FadeMusicTo(FileOf(entry->Sound)));
    return;
  }
  EnvSound.SetClip(FileOf(entry->Sound));
  // Set anew for each effect, or the shared source would keep the last one's loop and volume.
  EnvSound.SetLoop(entry->Loop);
  EnvSound.SetVolume(entry->Volume);
  EnvSound.Play();
}

void SoundManager::PlayOneShot(const QString& clip) { EnvSound.PlayOneShot(FileOf(clip)); }

// Compares paths, so position 15 asks for sounds/KorvelPlusExtra.ogg. A position past the list
// gives false.
bool SoundManager::EffectSourceHolds(std::size_t position) const {
  return position < EnvironmentSounds.size() &&
         EnvSound.Clip() == FileOf(EnvironmentSounds[position].Sound);
}

void SoundManager::SetMute(PrefsEnum sound_type, bool mute) {
  if (sound_type == PrefsEnum::Music) {
    BackSound.SetMute(mute);
    MusicBtnMenu->SetSprite(mute ? "icons/music_off" : "icons/music");
  } else {
    EnvSound.SetMute(mute);
    SoundBtnMenu->SetSprite(mute ? "icons/sound_off" : "icons/sound");
  }
  PrefsEnumStore::SetInt(sound_type, mute ? kSwitchedOff : kSwitchedOn);
}

// Fades may overlap. All take equally long, so the music asked for last is the one that stays.
Routine SoundManager::FadeMusicTo(QString file) {
  float volume = MusicVolume;
  while (volume >= 0) {
    BackSound.SetVolume(volume -= kFadeStep);
    co_await Seconds(TimerSmoothVolume);
  }
  co_await Seconds(TimerSmoothVolume);
  BackSound.SetClip(file);
  BackSound.Play();
  // The rise carries on from the volume at which the fall ended.
  while (volume <= MusicVolume) {
    BackSound.SetVolume(volume += kFadeStep);
    co_await Seconds(TimerSmoothVolume);
  }
}

// A scene without sound is silent.
void PlayEffect(SoundEnum name) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(name, /*env_sound=*/true);
}

void PlayMusic(SoundEnum name) { SoundManager::Instance->PlaySound(name, /*env_sound=*/false); }

}  // namespace korvel

#include "moc_sound_manager.cpp"
