/*
 * Starts the game with requests recorded and checks both kinds of notification: reminders
 * scheduled on the device and the push token sent to the server. StartWith lets a test change the
 * server and the device before the scene loads, registers the device and waits until things
 * settle. A token stays in storage under "ptk" until the server has taken it, so a test can call
 * StartWith several times and follow one token across starts.
 */
#include "core/notifications/notification_helper.h"
#include "core/profile/storage_manager.h"
#include "engine/core/frame_clock.h"
#include "engine/scene/stage.h"
#include "hub/start/network_manager.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kRoute = "/push/user/register";

class NotificationsTest : public GameTest {
 protected:
  NotificationsTest() { GivenProfile(); }

  // Starts the game, and waits until push messaging has done what it does at a start.
  void StartWith(const std::function<void(standin::StandIn&)>& prepare = {}) {
    // Set before Start, so that the first request is already recorded and prepared answers are in
    // place in time.
    before_scene = [prepare](Platform&, standin::StandIn* server) {
      server->RecordRequests();
      if (prepare) prepare(*server);
    };
    Start();
    NetworkManager::Instance->StartRequest(/*show_loading=*/false);  // Registers the device.
    WaitForRequests();
    // Gives work that begins after the first replies time to send its requests, which the second
    // wait then collects.
    Wait(3);
    WaitForRequests();
  }

  std::vector<std::string> SentTokens() {
    std::vector<std::string> tokens;
    for (const auto& request : driver->StandIn()->Requests(kRoute)) {
      tokens.push_back(request.Field("token"));
    }
    return tokens;
  }

  // "none" is the default for a missing key and means that no token is waiting.
  static QString WaitingToken() { return StorageManager::Load("ptk", QString("none")); }
};

TEST_F(NotificationsTest, EachStartReplacesAllNotificationsWithThreeReminders) {
  StartWith();
  NotificationHelper::Instance->AddNotification("offer", "ends soon", 60);
  // A reference to the live list, so after the reload it shows the new schedule and not the four
  // entries counted here.
  const std::vector<LocalNotification>& scheduled = Desktop::Notifications().scheduled;
  ASSERT_EQ(scheduled.size(), 4);

  Stage::Get().ReloadScene();
  driver->StepFrame();

  std::vector<qint64> delays;
  for (const LocalNotification& reminder : scheduled) {
    delays.push_back(Runtime::Get().Clock().UtcNow().secsTo(reminder.fire_time));
    EXPECT_EQ(reminder.channel, Desktop::Notifications().channel.id);
    EXPECT_FALSE(reminder.title.isEmpty() || reminder.text.isEmpty());
  }
  // These are 3, 7 and 30 days in seconds, for example 3 * 86400 = 259200. The offer added above
  // is gone.
  EXPECT_THAT(delays, ElementsAre(259200, 604800, 2592000));
}

TEST_F(NotificationsTest, ATokenWaitsForAnAccountAndThenForTheServerToTakeIt) {
  StartWith([](standin::StandIn& server) {
    // Without a successful init there is no account, so the token is stored but not sent.
    server.Answer("/users/app/v2/app/init", {.status = 500});
    Desktop::Push().SetToken("first");
  });
  EXPECT_THAT(Desktop::Push().topics, ElementsAre("store_7"));
  EXPECT_THAT(SentTokens(), IsEmpty());
  EXPECT_EQ(WaitingToken(), "first");

  // Now the token is sent, but an empty object is no acceptance even with status 200, so the token
  // keeps waiting.
  StartWith([](standin::StandIn& server) { server.Answer(kRoute, {.status = 200, .body = "{}"}); });
  EXPECT_THAT(SentTokens(), ElementsAre("first"));
  EXPECT_EQ(WaitingToken(), "first");

  StartWith();
  EXPECT_THAT(SentTokens(), ElementsAre("first"));
  EXPECT_EQ(WaitingToken(), "none");
}

TEST_F(NotificationsTest, TheReplyForAnOldTokenLeavesANewerOneWaiting) {
  StartWith();
  Desktop::Push().SetToken("old");
  // Changes the stored token before the reply for "old" is handled. The reply may clear the key
  // only while it still holds the token that was sent.
  StorageManager::Save("ptk", QString("newer"));
  WaitForRequests();
  EXPECT_THAT(SentTokens(), ElementsAre("old"));
  EXPECT_EQ(WaitingToken(), "newer");
}

TEST_F(NotificationsTest, APhoneWithoutPushStillGetsItsReminders) {
  StartWith([](standin::StandIn&) {
    Desktop::Push().available = false;
    Desktop::Push().SetToken("unused");
  });
  EXPECT_THAT(Desktop::Push().topics, IsEmpty());
  EXPECT_THAT(SentTokens(), IsEmpty());
  EXPECT_EQ(Desktop::Notifications().scheduled.size(), 3);
}

}  // namespace
}  // namespace korvel
