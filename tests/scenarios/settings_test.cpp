#include "core/sound/sound_manager.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using SettingsScenario = GameTest;

TEST_F(SettingsScenario, MusicSwitchedOffStaysOffAfterARestart) {
  GivenProfile();
  Start();
  Tap("ExitGameBtn");
  Tap("OnCancelClick");
  Tap("PlayGameBtn");
  Tap("SettingBtn");
  Wait(0.5);
  EXPECT_FALSE(SoundManager::Instance->MusicCurrentMuteState());
  Tap("MusicSettingBtn");
  Shot("settings_tray");
  const QString icon_when_off = SoundManager::Instance->MusicBtnMenu->Source();

  Start();
  EXPECT_TRUE(SoundManager::Instance->MusicCurrentMuteState());
  EXPECT_FALSE(SoundManager::Instance->SoundCurrentMuteState());
  EXPECT_EQ(SoundManager::Instance->MusicBtnMenu->Source(), icon_when_off);
}

}  // namespace
}  // namespace korvel
