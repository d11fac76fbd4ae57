#include "shell/sound/sound_manager.h"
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
  EXPECT_FALSE(Linker::Link->Sound->MusicCurrentMuteState());
  Tap("MusicSettingBtn");
  Shot("settings_tray");
  const QString icon_when_off = Linker::Link->Sound->MusicBtnMenu->Source();

  Start();
  EXPECT_TRUE(Linker::Link->Sound->MusicCurrentMuteState());
  EXPECT_FALSE(Linker::Link->Sound->SoundCurrentMuteState());
  EXPECT_EQ(Linker::Link->Sound->MusicBtnMenu->Source(), icon_when_off);
}

}  // namespace
}  // namespace korvel
