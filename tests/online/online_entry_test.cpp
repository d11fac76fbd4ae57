/*
 * Plays the way from a finished init reply to the lobby. Enter starts the game, hands a reply to
 * OnlineEntry and answers dialog after dialog until the lobby, a quit or a screen without a
 * dialog. The tests vary the reply and compare the list of dialogs, whose order is part of the
 * check. One test goes on from the lobby to the gem shop and back to the main menu.
 */
#include "online/lobby/online_entry.h"

#include "online/log/online_log_class.h"
#include "online/online_manager.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OnlineEntryTest : public GameTest {
 protected:
  OnlineEntryTest() { GivenProfile(); }

  // Starts the game and goes online, gives `answer` to every dialog, and lists their texts. "lobby"
  // stands for getting in.
  QStringList Enter(const OnlineInitModel& reply, const QString& answer = "back") {
    Start();
    OnlineManager::Instance->OnlineInfo = reply;
    OnlineEntry::OnOnlineInitFinish(RoomCtrlResultEnum::Success, {});
    QStringList steps;
    // The second of waiting lets the next dialog or the lobby appear. The lobby is told by its
    // analytics event. With neither, the list stays as it is, so an empty list means the player
    // was kept out without a dialog.
    for (Wait(1); !Runtime::Get().HasQuit(); Wait(1)) {
      if (analytics->design_events.contains("Online:DAU:enter")) return steps << "lobby";
      if (DialogText().isEmpty()) break;
      steps += DialogText();
      Play(answer);
    }
    return steps;
  }

  OnlineInitModel reply_{.active_events = {EventsModel()}};
};

TEST_F(OnlineEntryTest, TheLobbyNeedsAnEventAndAPlayerWhoIsNotBanned) {
  EXPECT_THAT(Enter(reply_), ElementsAre("lobby"));
  EXPECT_THAT(Enter({}), ElementsAre(Text(Texts::AnErrorOccurred)));
  reply_.banned = true;
  EXPECT_THAT(Enter(reply_), IsEmpty());
}

// A dialog that ends the session while the gem shop is open brings back the main menu with its own
// top bar, not the one the shop took over from the online home.
TEST_F(OnlineEntryTest, LeavingFromTheGemShopGivesTheMainMenuItsOwnTopBar) {
  ASSERT_THAT(Enter(reply_), ElementsAre("lobby"));
  Tap("OnlineShopBtn");
  WaitForMenu("ShopMenu");
  Wait(1.2);
  // Without events CheckEventInfo returns false and raises the dialog that ends the session.
  OnlineManager::Instance->OnlineInfo.active_events.clear();
  ASSERT_FALSE(OnlineManager::Instance->CheckEventInfo());
  WaitForMenu("MessageMenu");
  Tap("OnOkClick");
  WaitForMenu("MainMenu");
  Wait(1);
  Shot("main_menu_after_gem_shop");
  EXPECT_TRUE(CanTap("ExitGameBtn"));
  EXPECT_FALSE(CanTap("OnlineShopBtn"));
  EXPECT_FALSE(CanTap("SettingBtn"));
}

TEST_F(OnlineEntryTest, AMessageShowsOnceUnlessItRepeatsAndMaintenanceFollowsIt) {
  reply_.message = {.Id = 5, .Message = "news"};
  reply_.down_time = {.is_alert = true, .message = "repairs"};
  EXPECT_THAT(Enter(reply_), ElementsAre("news", "repairs", "lobby"));
  reply_.down_time.is_alert = false;
  // Message 5 has been seen and stays away, even though Enter starts the game again.
  EXPECT_THAT(Enter(reply_), ElementsAre("lobby"));

  reply_.message = {.Id = 6, .Message = "daily", .IsRepeat = 1, .Url = "https://example.com/a"};
  EXPECT_THAT(Enter(reply_, "tap OnOkClick"), ElementsAre("daily", "lobby"));
  EXPECT_THAT(Desktop::OpenedLinks(), ElementsAre("https://example.com/a"));
  // A repeating message does not move the last seen id, so 5 stays and message 6 can show again.
  EXPECT_EQ(CurrentProfile().Part<OnlineLogClass>().LastSeenMsgId, 5);
}

TEST_F(OnlineEntryTest, OnlyAForcedUpgradeKeepsThePlayerOut) {
  for (const bool forced : {false, true}) {
    for (const bool upgrade : {false, true}) {
      SCOPED_TRACE(testing::Message() << "forced " << forced << ", upgrade " << upgrade);
      reply_.expire = {.is_expired = true, .is_force_expired = forced, .message = "old"};
      // Declining a forced upgrade leaves the player outside with the game still running.
      // Accepting it opens the link and quits, which ends the loop in Enter.
      EXPECT_EQ(Enter(reply_, upgrade ? "tap OnOkClick" : "back"),
                forced ? QStringList{"old"} : QStringList({"old", "lobby"}));
      EXPECT_EQ(Desktop::OpenedLinks().size(), upgrade ? 1 : 0);
      EXPECT_EQ(Runtime::Get().HasQuit(), forced && upgrade);
    }
  }
}

}  // namespace
}  // namespace korvel
