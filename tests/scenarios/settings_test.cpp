/*
 * Checks that the music switch outlasts a restart and that the top bar is out of reach while a
 * popup of the level page is open. Both scenarios go through the settings tray, which needs half a
 * second to slide open before its buttons take taps.
 */
#include "core/chrome/top_bar_handler.h"
#include "core/sound/sound_manager.h"
#include "support/board_test.h"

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
  // The icon is kept while music is off, so that the button built after the restart can be
  // compared with it.
  const QString icon_when_off = SoundManager::Instance->MusicBtnMenu->Source();

  Start();
  EXPECT_TRUE(SoundManager::Instance->MusicCurrentMuteState());
  // Sound has its own switch, which muting the music must not touch.
  EXPECT_FALSE(SoundManager::Instance->SoundCurrentMuteState());
  EXPECT_EQ(SoundManager::Instance->MusicBtnMenu->Source(), icon_when_off);
}

using TopBarScenario = BoardTest;

// The question whether to leave a level is the board's own, and lies under the top bar with it.
TEST_F(TopBarScenario, TheTopBarTakesNoTapsWhileAPopupOfThePageIsOpen) {
  GivenFrontier(0, 4);
  Start();
  OpenLevel(0, 4);
  Tap("SettingBtn");
  Wait(0.5);
  ASSERT_TRUE(CanTap("BackSettingBtn"));
  Play("back; wait 1");
  ASSERT_TRUE(CanTap("AbandonBtn"));
  EXPECT_FALSE(CanTap("BackSettingBtn")) << "the tray closes under the question";

  const TopBarHandler& bar = *TopBarHandler::Instance;
  for (const QQuickItem* button : {bar.SettingBtn, bar.ShopBtn}) {
    const QPointF middle = button->mapToScene(button->boundingRect().center());
    // Raw presses at the buttons' scene positions reach whatever lies on top there, which shows
    // that the popup really covers the bar.
    driver->PressAt(middle);
    driver->ReleaseAt(middle);
  }
  Wait(1);
  EXPECT_EQ(Now().menu, "LevelManager");
  EXPECT_TRUE(CanTap("AbandonBtn"));
  EXPECT_FALSE(CanTap("BackSettingBtn") || CanTap("SettingBtn") || CanTap("ShopBtn"));

  Play("back; wait 1");
  EXPECT_TRUE(CanTap("SettingBtn") && CanTap("ShopBtn"));
}

}  // namespace
}  // namespace korvel
