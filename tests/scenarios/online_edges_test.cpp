// The ways an online match can go wrong, played through the driver against the stand-in's game
// server and room service: each must end where the player can go on.

#include <httplib.h>

#include <QCryptographicHash>
#include <chrono>

#include "core/profile/profile.h"
#include "core/settings/settings.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "online/lobby/match_result_menu.h"
#include "online/lobby/match_slot.h"
#include "online/lobby/match_slots_panel.h"
#include "online/online_manager.h"
#include "online/rooms/room_service_controller.h"
#include "online/round/online_level_manager_new.h"
#include "standin/room_test_client.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

constexpr double kSettle = 1.1;  // For a page's opening clips and slides to end.

OnlineManager& Online() { return *OnlineManager::Instance; }
OnlineLevelManagerNew& Round() { return *OnlineLevelManagerNew::Instance; }

// Where a room's match stands on the online home.
enum class Group { kNone, kPlayersTurn, kOpponentsTurn, kFinished };

Group GroupOf(const QString& room_id) {
  const MatchSlotsPanel* panel = MatchSlotsPanel::Instance;
  if (!panel || !panel->IsActive()) return Group::kNone;
  for (const MatchSlot* row : panel->CurrentMatchSlots) {
    if (row->RoomId == room_id)
      return row->PlayersTurn() ? Group::kPlayersTurn : Group::kOpponentsTurn;
  }
  for (const FinishedMatchSlot* row : panel->FinishedMatchSlots) {
    if (row->FinishedMatchInfo.room_id == room_id) return Group::kFinished;
  }
  return Group::kNone;
}

// Another player, of the test's own, on the room service of the game's stand-in. It reads what
// the service sends only when polled, between the game's frames.
class Opponent {
 public:
  using Json = standin::RoomTestClient::Json;

  Opponent(const Settings& settings, standin::StandIn& stand_in)
      : client_(stand_in.RoomServiceAddress()) {
    const std::string device = "the-opponent's-phone";
    const std::string proof = device + "0" + settings.LocalMessage.toStdString();
    const httplib::Params form = {
        {"device_id", device},
        {"os_type", "0"},
        {"hash", QCryptographicHash::hash(QByteArray::fromStdString(proof), QCryptographicHash::Md5)
                     .toHex()
                     .toStdString()}};
    httplib::Client http(stand_in.Origin());
    http.set_default_headers({{"Authorization", "null"},
                              {"ApplicationId", settings.ApplicationId.toStdString()},
                              {"Ver", "6.0"}});
    const httplib::Result reply = http.Post("/users/app/v2/app/init?vas=0", form);
    const Json account = Json::parse(reply ? reply->body : "", nullptr, false);
    id = account.is_object() ? account["ui"].value("_id", "") : "";
    EXPECT_FALSE(id.empty()) << (reply ? reply->body : "no reply");
    EXPECT_EQ(client_.Upgrade(), "HTTP/1.1 101 Switching Protocols");
    client_.Send({{"op", "hello"},
                  {"auth_type", "custom"},
                  {"auth",
                   {{"token", account["ui"].value("token", "")},
                    {"version", "6.0"},
                    {"appId", settings.ApplicationId.toStdString()}}},
                  {"app", ""},
                  {"properties", {{"avatarId", 2}}}});
    EXPECT_EQ(Await("welcome").value("user", ""), id);
  }

  // Takes the waiting room's other place, which starts its match.
  void Join(const QString& room) {
    client_.Send({{"op", "join"}, {"room", room.toStdString()}});
    EXPECT_EQ(Await("joined").value("room", ""), room.toStdString());
  }

  // Opens the round and sends what it found at once.
  void PlayRound(const QString& room, int round, const std::vector<QString>& words) {
    Json found = Json::array();
    for (const QString& word : words) found.push_back({{"word", word.toStdString()}, {"time", 1}});
    client_.Send(standin::RoomTestClient::Raise(41));
    client_.Send(standin::RoomTestClient::Raise(
        42, standin::RoomTestClient::Envelope(room.toStdString(), 42,
                                              {{"words", found}, {"round_id", round}})));
  }

  // What the service said meanwhile; it answers pings.
  void Poll() {
    client_.ReadAvailable();
    while (client_.Pop()) {
    }
  }

  std::string id;

 private:
  Json Await(std::string_view op) { return client_.Await(op).value_or(Json::object()); }

  standin::RoomTestClient client_;
};

class OnlineEdgesScenario : public GameTest {
 protected:
  OnlineEdgesScenario() { GivenProfile(Unlocked); }

  static void Unlocked(Profile& profile) {
    profile.Game.SeasonId = 4;
    profile.Game.LevelId = 5;
  }

  // Each case of a table plays on a phone of its own, with an account and matches of its own.
  void NewPhone(const QString& name) {
    UseDevice(name);
    GivenProfile(Unlocked);
  }

  void EnterOnline() {
    Start();
    StandIn().SetHousePlayerDelay(0ms);
    Tap("OnlinePlayBtn");
    WaitForMenu("OnlineMenu");
    Wait(kSettle);
  }

  static std::string Account() { return CurrentProfile().NewOnline._id.toStdString(); }

  // From the home: a new match, waiting on its page for the house player.
  QString MatchWithTheHouse() {
    StandIn().SetHousePlayerDelay(200ms);
    Tap("FindMatchBtn");
    WaitForMenu("MatchMakeMenu");
    Tap("RandomMatchBtn");
    WaitForMenu("MatchResultMenu");
    const QString room = MatchResultMenu::Get().RoomId;
    WaitUntil([&] { return MatchResultMenu::Get().OpponentId != ""; }, "the opponent");
    Wait(kSettle);
    return room;
  }

  // From the match page, until the round's clock runs under the dialog of its number.
  void StartRound(const QString& room) {
    Tap("PlayBtn");
    WaitUntil([&] { return Round().IsOnlineGame && Round().RoomId == room; }, "the round");
    WaitForMenu("MessageMenu");
    Tap("OnOkClick");
    WaitForMenu("LevelManager");
  }

  // The phone lies in the background for that long.
  void Away(double seconds) {
    driver->SetPaused(true);
    Runtime::Get().Clock().Skip(seconds);
    driver->StepFrame();
    driver->SetPaused(false);
  }

  // From the end-of-round panel back to the home, which opens the match's page again.
  void BackFromRound() {
    WaitForMenu("VictoryPanelOnline");
    Tap("BackBtn");
    WaitForMenu("MatchResultMenu");
    Wait(kSettle);
  }

  // From the match page: the player gives the round up with what it found so far.
  void LeaveRound() {
    Play("back");
    WaitForMenu("MessageMenu");
    Tap("OnOkClick");
  }

  std::optional<MatchInfo::Player> Player(const QString& room) const {
    const std::optional<MatchInfo> match = Online().GetMatchInfo(room);
    return match ? match->GetPlayer() : std::nullopt;
  }

  static bool Idle() {
    return RoomServiceController::Instance->CurState == RoomServiceController::StatusEnum::None;
  }

  static bool InRoom(const QString& room) { return RoomServiceController::Instance->InRoom(room); }

  // The room's server side holds the player's record of that round.
  void WaitForTheRecordInTheRoom(const QString& room, int round) {
    WaitUntil(
        [&] {
          const std::optional<MatchInfo> match = Online().GetMatchInfo(room);
          return match && match->GetPlayerRoundLog(round, OnlinePlayerId());
        },
        "the round's record in the room");
  }

  // A round with one word found, ended by the player.
  QString PlayAWordAndLeave() {
    const QString word = Now().words.front();
    Swipe(word);
    LeaveRound();
    return word;
  }

  // After a failure's dialog: the player leaves it for the main menu, and can come back.
  void CancelToTheMainMenuAndBack() {
    Tap("OnCancelClick");
    WaitForMenu("MainMenu");
    Tap("OnlinePlayBtn");
    WaitForMenu("OnlineMenu");
    Wait(kSettle);
  }
};

TEST_F(OnlineEdgesScenario, ARoundThatTimesOutWithNoWordsSendsItsEmptyRecordAndTheNextRoundPlays) {
  EnterOnline();
  const QString room = MatchWithTheHouse();
  StartRound(room);
  Away(200);
  WaitForMenu("VictoryPanelOnline");
  Shot("online_round_timed_out");
  BackFromRound();
  WaitUntil([&] { return Online().GetMatchInfo(room)->current_round_id == 1; }, "the next round");
  WaitUntil([&] { return CanTap("PlayBtn"); }, "the play button");
  StartRound(room);
  EXPECT_EQ(Online().GetMatchInfo(room)->current_round_id, 1);
}

TEST_F(OnlineEdgesScenario, GivingUpAfterTheFirstRoundLosesTheMatchWhichTheHomeListsAsFinished) {
  EnterOnline();
  const QString room = MatchWithTheHouse();
  EXPECT_FALSE(CanTap("GiveUpBtn"));  // Not in the first round.
  StartRound(room);
  LeaveRound();
  BackFromRound();
  WaitUntil([&] { return Online().GetMatchInfo(room)->current_round_id == 1; }, "the next round");
  Tap("GiveUpBtn");
  WaitForMenu("MessageMenu");
  Shot("online_give_up");
  Tap("OnOkClick");
  WaitUntil([&] { return Online().FindFinishedMatch(room); }, "the end of the match");
  WaitForMenu("MatchResultMenu");
  const FinishedMatchInfo& finished = *Online().FindFinishedMatch(room);
  EXPECT_TRUE(finished.is_surrender);
  EXPECT_NE(finished.winner_id, CurrentProfile().NewOnline._id);
  EXPECT_FALSE(CanTap("PlayBtn"));
  Tap("ExitBtn");
  WaitForMenu("OnlineMenu");
  EXPECT_EQ(GroupOf(room), Group::kFinished);
  EXPECT_EQ(CurrentProfile().Part<OnlineLogClass>().GetRoomLog(room), nullptr);
}

TEST_F(OnlineEdgesScenario, EqualScoresDrawAndTheMatchEndsWhileThePlayerIsInItsLastRound) {
  EnterOnline();
  Opponent opponent(options.settings, StandIn());
  Tap("FindMatchBtn");
  WaitForMenu("MatchMakeMenu");
  Tap("RandomMatchBtn");
  WaitForMenu("MatchResultMenu");
  const QString room = MatchResultMenu::Get().RoomId;
  opponent.Join(room);
  WaitUntil([&] { return MatchResultMenu::Get().OpponentId != ""; }, "the opponent");
  Wait(kSettle);

  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    StartRound(room);
    const QString word = Now().words.front();
    Swipe(word);
    opponent.PlayRound(room, round, {word});
    LeaveRound();
    WaitForMenu("VictoryPanelOnline");
    Tap("BackBtn");
    WaitForMenu("MatchResultMenu");
    Wait(kSettle);
    if (round < 2) {
      WaitUntil(
          [&] {
            opponent.Poll();
            return Online().GetMatchInfo(room)->current_round_id == round + 1;
          },
          "the next round");
    }
  }
  WaitUntil([&] { return Online().FindFinishedMatch(room); }, "the end of the match");
  const FinishedMatchInfo& finished = *Online().FindFinishedMatch(room);
  EXPECT_EQ(finished.winner_id, "");
  EXPECT_FALSE(finished.match_spoiled);
  EXPECT_EQ(MatchResultMenu::Get().ResultText->Text(), Text(Texts::Online_Draw));
  Shot("online_draw");
  Tap("ExitBtn");
  WaitForMenu("OnlineMenu");
  EXPECT_EQ(GroupOf(room), Group::kFinished);
}

TEST_F(OnlineEdgesScenario, AKickOutOfTheRoomEndsAtTheNextJoinAndARoundsRecordStillReachesIt) {
  struct Case {
    KickReasonEnum reason;
    bool in_round;
  };
  const Case cases[] = {
      {KickReasonEnum::WrongRoom, false},
      {KickReasonEnum::RoomInfoNotExist, false},
      {KickReasonEnum::WrongRoom, true},
      {KickReasonEnum::BlockJoinRoom, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << int(test.reason) << (test.in_round ? " in a round" : ""));
    NewPhone(QString("phone %1 %2").arg(int(test.reason)).arg(test.in_round));
    EnterOnline();
    const QString room = MatchWithTheHouse();
    if (test.in_round) StartRound(room);
    EXPECT_EQ(StandIn().KickFromRoom(Account(), int(test.reason)), 1);
    WaitUntil([&] { return !InRoom(room); }, "the room left");
    if (test.in_round) {
      PlayAWordAndLeave();
      BackFromRound();
      WaitForTheRecordInTheRoom(room, 0);
      WaitUntil([&] { return Online().GetMatchInfo(room)->current_round_id == 1; },
                "the house's round");
    }
    StartRound(room);
  }
}

TEST_F(OnlineEdgesScenario, AKickThatEndsTheSessionSaysSoAndLeavesForTheMainMenu) {
  struct Case {
    KickReasonEnum reason;
    const char* shot;
  };
  const Case cases[] = {
      {KickReasonEnum::VersionTotalForceExpired, "online_kicked_version_expired"},
      {KickReasonEnum::MissingArgument, "online_kicked"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(int(test.reason));
    NewPhone(QString("phone %1").arg(int(test.reason)));
    EnterOnline();
    const QString room = MatchWithTheHouse();
    Tap("ExitBtn");
    WaitForMenu("OnlineMenu");
    EXPECT_EQ(StandIn().KickFromRoom(Account(), int(test.reason)), 1);
    WaitForMenu("MessageMenu");
    EXPECT_THAT(DialogText().toStdString(), testing::HasSubstr("1013"));
    Shot(test.shot);
    CancelToTheMainMenuAndBack();
    EXPECT_EQ(GroupOf(room), Group::kPlayersTurn);
  }
}

TEST_F(OnlineEdgesScenario, AForcedUpdateStartsTheSessionAgainUnderThePageAndUnderARound) {
  EnterOnline();
  const QString room = MatchWithTheHouse();
  StandIn().RecordRequests();
  EXPECT_EQ(StandIn().ForceUpdate(Account()), 1);
  WaitUntil([&] { return StandIn().Requests("/game/init").size() == 1; }, "the start again");
  // The new start empties the running matches; the room sends this one again.
  WaitUntil([&] { return Idle() && Online().GetMatchInfo(room); }, "the match again");
  StartRound(room);

  EXPECT_EQ(StandIn().ForceUpdate(Account()), 1);
  WaitUntil([&] { return StandIn().Requests("/game/init").size() == 2 && Idle(); },
            "the start again");
  PlayAWordAndLeave();
  BackFromRound();
  WaitForTheRecordInTheRoom(room, 0);
}

TEST_F(OnlineEdgesScenario, ALostConnectionRejoinsUnderARoundAndOnTheHome) {
  EnterOnline();
  const QString room = MatchWithTheHouse();
  StartRound(room);
  StandIn().RecordRequests();
  EXPECT_EQ(StandIn().DropRoomConnections(Account()), 1);
  // The round goes on meanwhile: no loading panel comes over the board.
  const QString word = Now().words.front();
  Swipe(word);
  EXPECT_THAT(Now().found, testing::Contains(word));
  WaitUntil([&] { return StandIn().Requests("/game/init").size() == 1 && InRoom(room); },
            "the rejoin");
  LeaveRound();
  BackFromRound();
  WaitForTheRecordInTheRoom(room, 0);

  Tap("ExitBtn");
  WaitForMenu("OnlineMenu");
  EXPECT_EQ(StandIn().DropRoomConnections(Account()), 1);
  WaitUntil([&] { return StandIn().Requests("/game/init").size() == 2; }, "the rejoin");
  WaitForMenu("OnlineMenu");
  WaitUntil([&] { return GroupOf(room) == Group::kPlayersTurn; }, "the house's round");
  Tap("SelectGameBtn#0");
  WaitForMenu("MatchResultMenu");
  StartRound(room);
  EXPECT_EQ(Online().GetMatchInfo(room)->current_round_id, 1);
}

TEST_F(OnlineEdgesScenario, AMatchWhoseRoomHasVanishedFailsToPlayWithAWayOut) {
  for (const bool in_room : {false, true}) {
    SCOPED_TRACE(in_room ? "in the room" : "out of it");
    NewPhone(in_room ? "in" : "out");
    EnterOnline();
    const QString room = MatchWithTheHouse();
    if (!in_room) {
      StandIn().KickFromRoom(Account(), int(KickReasonEnum::WrongRoom));
      WaitUntil([&] { return !InRoom(room); }, "the room left");
    }
    ASSERT_TRUE(StandIn().RemoveRoom(room.toStdString()));
    Tap("ExitBtn");
    WaitForMenu("OnlineMenu");
    Tap("SelectGameBtn#0");
    WaitForMenu("MatchResultMenu");
    Tap("PlayBtn");
    WaitForMenu("MessageMenu");
    EXPECT_THAT(DialogText().toStdString(), testing::HasSubstr(in_room ? "1014" : "1006"));
    Shot(in_room ? "online_room_silent" : "online_room_gone");
    CancelToTheMainMenuAndBack();
    EXPECT_EQ(GroupOf(room), Group::kNone);
    EXPECT_TRUE(CanTap("FindMatchBtn"));
  }
}

}  // namespace
}  // namespace korvel
