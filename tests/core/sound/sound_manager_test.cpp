/*
 * Starts the game with its sound on the loopback output and judges what is heard by the loudest
 * sample in a stretch of audio. Each test prepares a profile, starts, triggers an effect, a piece
 * of music or a settings button, and then compares the peak with the two thresholds. Clip names,
 * volumes, button icons and saved values are checked beside it. Order counts, because listening
 * uses up the sound that later checks would otherwise hear.
 */
#include "core/sound/sound_manager.h"

#include <algorithm>

#include "core/chrome/ui_btn_handler.h"
#include "core/profile/storage_manager.h"
#include "engine/core/frame_clock.h"
#include "support/game_test.h"

namespace korvel {
namespace {

constexpr float kSilent = 1e-4F;
constexpr float kAudible = 0.03F;
constexpr double kWholeFade = 2;

class SoundManagerTest : public GameTest {
 protected:
  SoundManagerTest() {
    options.runtime.sound = AudioDevice::Output::kLoopback;
    GivenProfile();
  }

  void StartAndSettle() {
    Start();
    Wait(kWholeFade);
  }

  // The switch has to be saved before the start. With the music off, a peak can come only from an
  // effect.
  void StartWithoutMusic() {
    GivenProfile([](Profile&) { StorageManager::Save("Music", 0); });
    StartAndSettle();
  }

  static UiBtnHandler& Buttons() { return *UiBtnHandler::Instance; }
  static SoundManager& Sound() { return *SoundManager::Instance; }
  static bool MusicIs(const QString& name) {
    return Sound().BackSound.Clip().endsWith(name + ".ogg");
  }

  // Samples swing both ways around zero, so the lowest is negated before comparing: -0.4 and 0.3
  // give 0.4.
  static float Peak(double seconds) {
    const auto [low, high] = std::ranges::minmax(Runtime::Get().Audio().Listen(seconds));
    return std::max(-low, high);
  }

  // Lets the mixer ease out of what was playing.
  static bool FallsSilent() {
    // The first 0.05 seconds are heard and thrown away; only the second after them has to be
    // silent.
    Peak(0.05);
    return Peak(1) < kSilent;
  }
};

TEST_F(SoundManagerTest, AFirstStartHasMusicAndSavesBothSwitchesAsOn) {
  StartAndSettle();
  EXPECT_TRUE(MusicIs("IntroMusic"));
  EXPECT_GT(Peak(1), kAudible);
  EXPECT_EQ(StorageManager::Load("Sound", -1), 1);
  EXPECT_EQ(StorageManager::Load("Music", -1), 1);
}

TEST_F(SoundManagerTest, EachSwitchSilencesItsOwnSoundsAndIsKeptOverARestart) {
  StartAndSettle();
  Buttons().MusicSettingBtn();
  // Starting again makes the game take the switch from what was saved, not from memory.
  StartAndSettle();
  EXPECT_LT(Peak(1), kSilent);
  EXPECT_EQ(Sound().MusicBtnMenu->Source(), "icons/music_off");
  EXPECT_EQ(Sound().SoundBtnMenu->Source(), "icons/sound");
  Buttons().ClickSound();
  EXPECT_GT(Peak(0.2), kAudible);

  Buttons().SoundSettingBtn();
  StartAndSettle();
  Sound().PlayOneShot("Praise_0");
  EXPECT_LT(Peak(1), kSilent);
  EXPECT_EQ(Sound().SoundBtnMenu->Source(), "icons/sound_off");

  Buttons().MusicSettingBtn();
  EXPECT_GT(Peak(1), kAudible);
  EXPECT_EQ(Sound().MusicBtnMenu->Source(), "icons/music");
  EXPECT_EQ(StorageManager::Load("Music", -1), 1);
  EXPECT_EQ(StorageManager::Load("Sound", -1), 0);
}

TEST_F(SoundManagerTest, ASwitchThatHoldsAnythingButOneIsOff) {
  GivenProfile([](Profile&) {
    StorageManager::Save("Music", 7);
    PrefsEnumStore::SetString(PrefsEnum::Sound, "on");
    // Shows that the text really was stored, so the mute below comes from reading it and not from
    // a missing value.
    EXPECT_EQ(PrefsEnumStore::GetString(PrefsEnum::Sound), "on");
  });
  Start();
  EXPECT_TRUE(Sound().MusicCurrentMuteState());
  EXPECT_TRUE(Sound().SoundCurrentMuteState());
}

TEST_F(SoundManagerTest, EveryEffectIsHeardAndEnds) {
  StartWithoutMusic();
  for (const SoundClass& entry : Sound().EnvironmentSounds) {
    SCOPED_TRACE(entry.Sound.toStdString());
    PlayEffect(entry.Name);
    EXPECT_GT(Peak(3), kAudible);
    EXPECT_TRUE(FallsSilent());
  }
}

TEST_F(SoundManagerTest, EveryPieceOfMusicPlaysOnPastItsEnd) {
  StartAndSettle();
  for (const SoundClass& entry : Sound().BackgroundSounds) {
    SCOPED_TRACE(entry.Sound.toStdString());
    PlayMusic(entry.Name);
    Wait(kWholeFade);
    // Listening for 50 seconds runs past the end of the piece and also checks that the mix stays
    // below full scale.
    EXPECT_LT(Peak(50), 1);
    EXPECT_GT(Peak(2), kAudible);
  }
}

TEST_F(SoundManagerTest, AnEffectPlaysAsItsEntrySaysUntilAnotherCutsItOff) {
  StartWithoutMusic();
  PlayEffect(SoundEnum::Chest);
  const float full = Peak(3);
  Sound().EnvironmentSounds.push_back({SoundEnum::None, "Chest", 0.5F, true});
  PlayEffect(SoundEnum::None);
  // Drops the first three seconds. The next three must still reach half the plain peak, so the
  // entry's volume counts and the sound repeats.
  Peak(3);
  EXPECT_NEAR(Peak(3), full / 2, 0.01);

  PlayEffect(SoundEnum::FinishLevel);
  PlayEffect(SoundEnum::Click);
  EXPECT_GT(Peak(0.2), kAudible);
  EXPECT_TRUE(FallsSilent());
}

TEST_F(SoundManagerTest, ANameWithoutAnEntryChangesNothing) {
  StartWithoutMusic();
  PlayEffect(SoundEnum::Click);
  // Lets the click die away, so that a sound after the next two calls could only be theirs.
  Peak(1);
  PlayEffect(SoundEnum::GameMusic);
  PlayMusic(SoundEnum::Click);
  Wait(kWholeFade);
  EXPECT_TRUE(FallsSilent());
  EXPECT_TRUE(MusicIs("IntroMusic"));
}

TEST_F(SoundManagerTest, MusicChangesOnlyInSilenceAndTheLastRequestStays) {
  StartAndSettle();
  PlayMusic(SoundEnum::MenuMusic);
  Wait(0.25);
  // A quarter of a second into the fade the volume is down by 0.3, and the old clip must still be
  // the one set.
  EXPECT_NEAR(Sound().BackSound.Volume(), SoundManager::MusicVolume - 0.3, 0.01);
  EXPECT_TRUE(MusicIs("IntroMusic"));
  Wait(0.35);
  EXPECT_TRUE(MusicIs("IntroMusic"));
  EXPECT_TRUE(FallsSilent());
  WaitUntil([] { return MusicIs("MenuMusic"); });
  EXPECT_LT(Sound().BackSound.Volume(), 0.11);

  PlayMusic(SoundEnum::IntroMusic);
  // One frame lets the first request begin its fade before the second replaces it.
  Wait(FrameClock::kFrameTime);
  PlayMusic(SoundEnum::GameMusic);
  Wait(kWholeFade);
  EXPECT_TRUE(MusicIs("GameMusic"));
  // Accepts from 0.001 below MusicVolume to 0.101 above it, so the rise may end a little over the
  // mark.
  EXPECT_NEAR(Sound().BackSound.Volume(), SoundManager::MusicVolume + 0.05, 0.051);
}

TEST_F(SoundManagerTest, APausedGameIsSilent) {
  StartAndSettle();
  Play("pause");
  EXPECT_TRUE(FallsSilent());
  Play("resume");
  EXPECT_GT(Peak(1), kAudible);
}

}  // namespace
}  // namespace korvel
