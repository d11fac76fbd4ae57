/*
 * Runs the game against a test server and checks what it makes of the reply to its start request,
 * app/init: a good one, a broken one, a late one or one that forces an upgrade. The tests prepare
 * a profile or a reply, start the game, then read the requests sent, the profile and the flags of
 * NetworkManager. Starting again within a test is a new launch that finds the profile of the one
 * before, which is how tokens and gifts are shown to last.
 */
#include "core/chrome/loading_panel.h"
#include "core/game/game_manager.h"
#include "core/profile/storage_manager.h"
#include "hub/messages/message_manager.h"
#include "hub/start/network_manager.h"
#include "rewards/wheel/daily/daily_reward_helper.h"
#include "support/server_test.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class StartRequestTest : public ServerTest {
 protected:
  static NetworkManager& Network() { return *NetworkManager::Instance; }

  // Starts the game and presses the daily challenge's button before the start reply has come.
  void PressDuringTheStartRequest() {
    Stop();
    driver = std::make_unique<Driver>(options);
    Tap("DailyChallangeBtnClick");
    EXPECT_TRUE(LoadingPanel::Instance->Running());
    // The caller has delayed the reply by an hour. The delay has to be lifted before the wait,
    // which would otherwise be for a reply an hour away.
    server.ClearFaults();
    WaitForRequests();
    EXPECT_FALSE(LoadingPanel::Instance->Running());
  }
};

TEST_F(StartRequestTest, ItRegistersANewDeviceAndThenComesWithTheToken) {
  server.PatchStartReply(R"({"msg":[], "ts":1700000000, "tehran_day_end":1700006400, "dof":5,
                             "ui":{"register_gift":25, "register_gift_message":"هدیه"}})");
  Start();
  // A device without an account sends "dm" and the word null as its authorization. Once a token is
  // stored, the second launch sends that instead and leaves "dm" out.
  EXPECT_THAT(NamesOf(Last("app/init").fields), ElementsAre("dm", "hash", "device_id", "os_type"));
  EXPECT_EQ(Last("app/init").Header("Authorization"), "null");
  EXPECT_EQ(GameManager::GetDateTime().toSecsSinceEpoch(), 1700000000);
  EXPECT_EQ(DailyRewardHelper::Instance->TehranEndDayTimestamp, 1700006400);
  EXPECT_EQ(StorageManager::Load("disOffer", 0), 5);
  const std::string token = Token();
  ASSERT_NE(token, "");

  Start();
  EXPECT_TRUE(Network().StartRequestRecived);
  EXPECT_EQ(Last("app/init").Header("Authorization"), token);
  EXPECT_THAT(NamesOf(Last("app/init").fields), ElementsAre("hash", "device_id", "os_type"));
  // The 280 coins of a new player and the 25 of register_gift, paid once over two launches.
  EXPECT_EQ(CurrentProfile().Wallet.Coin, 305);
}

TEST_F(StartRequestTest, ALegacyPlayerTakesOverAKnownAccountWithoutBeingAsked) {
  // The id and code of the old account go out with the start request, and "is_new":false lets the
  // game go straight to the main menu.
  GivenProfile([](Profile& profile) { profile.Online = {"42", "oldcode"}; });
  server.PatchStartReply(R"({"msg":[], "ui":{"is_new":false}})");
  Start();
  EXPECT_THAT(NamesOf(Last("app/init").fields),
              ElementsAre("old_user_id", "invite_code", "hash", "device_id", "os_type"));
  EXPECT_EQ(CurrentProfile().NewOnline.invitation_code, "oldcode");
  EXPECT_EQ(Now().menu, "MainMenu");
}

TEST_F(StartRequestTest, ABrokenReplyFallsBackOnTheLegacyServerAndLosesNothing) {
  GivenProfile([](Profile& profile) { profile.Wallet.Coin = 777; });
  Start();
  // Taken after a good launch, so that the profile holds a token and a later difference can only
  // come from a broken reply.
  const QString saved = ToJson(CurrentProfile());
  const std::string token = Token();

  // These fail in different ways: no body, a broken transfer, no JSON, unfinished JSON, an array
  // for an object, wrong types, a number beyond the range of integers, nesting 100,000 deep, and
  // null.
  const std::string bodies[] = {"",
                                "cut short",
                                "<html>",
                                R"({"ts":17)",
                                "[]",
                                R"({"ui":{"token":5},"msg":{}})",
                                R"({"sv":1e99})",
                                R"({"ui":)" + std::string(100'000, '['),
                                "null"};
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body.substr(0, 40));
    server.ClearFaults();
    // "cut short" is a marker for a transfer that breaks off, not a body to send.
    body == "cut short" ? server.CutBodyShort(Route("app/init"))
                        : server.Answer(Route("app/init"), {200, body});
    Start();
    EXPECT_FALSE(Network().StartRequestRecived);
    EXPECT_FALSE(Network().StartRequestIsRunning);
    // True on the legacy path; a reply that is merely incomplete leaves it false, as in the test
    // below.
    EXPECT_TRUE(Network().ClientConfigInit);
    WaitUntil([&] { return CanTap("PlayGameBtn"); });
    EXPECT_EQ(ToJson(CurrentProfile()), saved);
  }

  const standin::Request report = Last("reporter");
  EXPECT_EQ(report.Field("title"), "OnStartRequestRecive_result_is_null");
  EXPECT_EQ(report.Field("response_code"), "200");
  // The report carries the request as a curl command, with the token masked.
  EXPECT_THAT(report.Field("curl"), HasSubstr("-H 'Authorization: ***' \\\n"));
  EXPECT_THAT(report.body, Not(HasSubstr(token)));

  server.ClearFaults();
  // Repeats the start request without a new launch, now that the server answers properly.
  MessageManager::Instance->CheckStartRequestState();
  WaitForRequests();
  EXPECT_TRUE(Network().StartRequestRecived);
}

TEST_F(StartRequestTest, MissingSectionsAndAbsurdTimesDoNoHarm) {
  for (const char* body : {"{}", R"({"ts":-1e300, "un":1e300, "tehran_day_end":1e300})",
                           R"({"ui":{"_id":"an account without a token"}})"}) {
    SCOPED_TRACE(body);
    server.Answer(Route("app/init"), {200, body}, 1);
    Start();
    EXPECT_TRUE(Network().StartRequestRecived);
    EXPECT_FALSE(Network().ClientConfigInit);
    EXPECT_EQ(Now().menu, "MainMenu");
    // Times out of range are ignored: the game's clock stays within a day of the device's.
    EXPECT_LE(std::abs(GameManager::GetDateTime().daysTo(QDateTime::currentDateTimeUtc())), 1);
  }
}

TEST_F(StartRequestTest, AnInviteGiftThatTheServerRepeatsIsPaidOnce) {
  Start();
  server.PatchStartReply(R"({"msg":[], "ui":{"invite_coin_gifts":150, "coin_tokens":["a"]}})");
  // With the delivery failing, "a" stays unreported, and the same gift comes again on the next
  // launch.
  server.Answer(Route("accounts/coin-tokens/deliver"), {500});
  Start();
  EXPECT_EQ(Count("accounts/save-backup"), 1);
  Start();
  // 280 and one gift of 150; paid twice, it would be 580 already.
  EXPECT_EQ(CurrentProfile().Wallet.Coin, 430);
  EXPECT_THAT(CurrentProfile().Wallet.UnreportedCoinTokens, ElementsAre("a"));

  // The sum now covers two tokens. "a" has been paid, so only the 150 of "b" are added: 430
  // becomes 580.
  server.PatchStartReply(R"({"msg":[], "ui":{"invite_coin_gifts":300, "coin_tokens":["a","b"]}})");
  Start();
  EXPECT_EQ(Last("accounts/coin-tokens/deliver").Field("tokens"), R"(["a","b"])");

  server.ClearFaults();
  server.Answer(Route("accounts/coin-tokens/deliver"), {200, R"({"tokens":["a","b"]})"});
  Start();
  Start();
  EXPECT_EQ(CurrentProfile().Wallet.Coin, 580);
  EXPECT_THAT(CurrentProfile().Wallet.UnreportedCoinTokens, IsEmpty());
  // Kept after the report, so that a token that comes again is still known as paid.
  EXPECT_THAT(CurrentProfile().Wallet.GiftTokens, ElementsAre("a", "b"));
}

TEST_F(StartRequestTest, APressThatNeedsAnAccountWaitsForTheRunningRequest) {
  server.AnswerLate(Route("app/init"), 1h);
  PressDuringTheStartRequest();
  AnswerDialog(Texts::DC_DcAvailable, true);
  // The press joins the request under way: it brings no second start request and no registration
  // of its own.
  EXPECT_EQ(Count("app/init"), 1);
  EXPECT_EQ(Count("accounts/pre_register"), 0);
}

TEST_F(StartRequestTest, AForcedUpgradeStopsTheReplyAndLeavesNobodyWaiting) {
  server.PatchStartReply(R"({"exp":{"exp":true, "inf":{"IsForce":1, "Definition":"نسخه تازه"}}})");
  server.AnswerLate(Route("app/init"), 1h);
  PressDuringTheStartRequest();
  WaitForMenu("MessageMenu");
  EXPECT_TRUE(GameManager::Instance->IsExpire);
  EXPECT_FALSE(Network().ClientConfigInit);
  // The upgrade notice ends the handling of the reply before an account is taken from it.
  EXPECT_EQ(Token(), "");
}

}  // namespace
}  // namespace korvel
