// The ways an online match can go wrong, played through the driver against the stand-in's game
// server and room service: each must end where the player can go on.

#include <httplib.h>

#include <QCryptographicHash>
#include <QQuickWindow>
#include <chrono>

#include "core/chrome/loading_panel.h"
#include "core/profile/profile.h"
#include "core/profile/storage_manager.h"
#include "core/settings/settings.h"
#include "core/time/countdown_text.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/scene/stage.h"
#include "online/lobby/match_result_menu.h"
#include "online/lobby/match_slot.h"
#include "online/lobby/match_slots_panel.h"
#include "online/online_manager.h"
#include "online/rooms/room_service_controller.h"
#include "online/round/online_level_manager_new.h"
#include "online/round/online_round_view.h"
#include "standin/room_test_client.h"
#include "support/game_test.h"
#include "support/room_relay.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

constexpr double kSettle = 1.1;  // For a page's opening clips and slides to end.

// Both helpers dereference the singleton unchecked, so use them only once the game has been
// started and the instance exists.
OnlineManager& Online() { return *OnlineManager::Instance; }
OnlineLevelManagerNew& Round() { return *OnlineLevelManagerNew::Instance; }

// Where a room's match stands on the online home.
enum class Group { kNone, kPlayersTurn, kOpponentsTurn, kFinished };

// Looks through the running matches first and the finished ones after. kNone also comes back while
// the home's panel is missing or inactive, so it means "not listed" only after a wait for
// OnlineMenu, as the tests do before they expect it.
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

  // The order matters: the sign-up over HTTP yields the id and the token, and the hello on the
  // upgraded room connection then carries that token. The welcome must name the same id, which
  // shows that both services know this account as one player.
  Opponent(const Settings& settings, standin::StandIn& stand_in)
      : client_(stand_in.RoomServiceAddress()) {
    const std::string device = "the-opponent's-phone";
    // The proof joins the device, the os_type and the shared message. The "0" in the middle has to
    // stay the same as the form's os_type field, and the device the same as device_id, since the
    // hash is sent beside them.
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
    // Parsing with exceptions off turns a missing or malformed reply into a value that is no
    // object. The id then stays empty, and the expectation below reports the body that came
    // instead of a parse error.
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
    // Waits for the service's confirmation, so that when Join returns the opponent holds its place
    // and the test can go on to look for it in the game.
    client_.Send({{"op", "join"}, {"room", room.toStdString()}});
    EXPECT_EQ(Await("joined").value("room", ""), room.toStdString());
  }

  // Opens the round and sends what it found at once.
  void PlayRound(const QString& room, int round, const std::vector<QString>& words) {
    // Each word becomes an entry with time 1: for round 0 and one word w the payload is {"words":
    // [{"word": w, "time": 1}], "round_id": 0}. Event 41 goes out before event 42, which carries
    // the record, and neither is waited for. The caller sees the effect in the game's own copy of
    // the match.
    Json found = Json::array();
    for (const QString& word : words) found.push_back({{"word", word.toStdString()}, {"time", 1}});
    client_.Send(standin::RoomTestClient::Raise(41));
    client_.Send(standin::RoomTestClient::Raise(
        42, standin::RoomTestClient::Envelope(room.toStdString(), 42,
                                              {{"words", found}, {"round_id", round}})));
  }

  // What the service said meanwhile; it answers pings.
  void Poll() {
    // The popped messages are thrown away. Draining them here keeps the queue from growing while a
    // test waits for the game and not for the opponent.
    client_.ReadAvailable();
    while (client_.Pop()) {
    }
  }

  std::string id;

 private:
  // When the awaited message does not come, this gives an empty object. The callers read it with
  // value(key, ""), so the comparison fails with a readable message and nothing throws.
  Json Await(std::string_view op) { return client_.Await(op).value_or(Json::object()); }

  standin::RoomTestClient client_;
};

// The helpers form a chain in which each starts on the screen where the one before ends:
// EnterOnline to the home, MatchWithTheHouse to the match page, StartRound to the board,
// LeaveRound to the end-of-round panel, BackFromRound to the match page again. Calling one from
// another screen makes its first wait or tap fail.
class OnlineEdgesScenario : public GameTest {
 protected:
  OnlineEdgesScenario() { GivenProfile(Unlocked); }

  // Season 4, level 5 lies past the levels that open the online mode; without it EnterOnline would
  // have no button to tap.
  static void Unlocked(Profile& profile) {
    profile.Game.SeasonId = 4;
    profile.Game.LevelId = 5;
  }

  // Each case of a table plays on a phone of its own, with an account and matches of its own.
  void NewPhone(const QString& name) {
    // The device is chosen first and the profile given after it, because the one from the
    // constructor belongs to the first device. Call this before EnterOnline, which starts the
    // game.
    UseDevice(name);
    GivenProfile(Unlocked);
  }

  // The draw test relies on this delay of zero: its room must stay free for the test's own
  // opponent. MatchWithTheHouse sets a delay of its own when the house player is wanted.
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
    // The delay has to be set before the search opens the room. At 200 ms the house player comes
    // after a short wait, and the helper returns only when the page shows an opponent and has
    // settled.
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
    // A failure is told in a MessageMenu too, so the wait for the round manager to hold this very
    // room comes before the wait for the dialog. Several tests end with this call as their proof
    // that the match can still be played.
    Tap("PlayBtn");
    WaitUntil([&] { return Round().IsOnlineGame && Round().RoomId == room; }, "the round");
    WaitForMenu("MessageMenu");
    Tap("OnOkClick");
    WaitForMenu("LevelManager");
  }

  // The phone lies in the background for that long.
  void Away(double seconds) {
    // The skip happens while the game is paused, and one frame is stepped before the pause ends,
    // so the game meets the whole gap at once. Away(200) costs the test a single frame, not 200
    // seconds of them.
    driver->SetPaused(true);
    Runtime::Get().Clock().Skip(seconds);
    driver->StepFrame();
    driver->SetPaused(false);
  }

  // From the end-of-round panel back to the home, which opens the match's page again.
  void BackFromRound() {
    // Serves both endings of a round, the timeout and LeaveRound, because both lead to the same
    // panel.
    WaitForMenu("VictoryPanelOnline");
    Tap("BackBtn");
    WaitForMenu("MatchResultMenu");
    Wait(kSettle);
  }

  // From the match page: the player gives the round up with what it found so far.
  void LeaveRound() {
    // Returns right after the yes to the question, without waiting for the end-of-round panel;
    // BackFromRound does that.
    Play("back");
    WaitForMenu("MessageMenu");
    Tap("OnOkClick");
  }

  std::optional<MatchInfo::Player> Player(const QString& room) const {
    const std::optional<MatchInfo> match = Online().GetMatchInfo(room);
    return match ? match->GetPlayer() : std::nullopt;
  }

  // Idle also holds before the game has noticed an event that was just sent. A test therefore
  // pairs it with a sign that the work began, such as the count of init requests.
  static bool Idle() { return !RoomServiceController::Instance->Busy(); }

  static bool InRoom(const QString& room) { return RoomServiceController::Instance->InRoom(room); }

  // The room's server side holds the player's record of that round.
  void WaitForTheRecordInTheRoom(const QString& room, int round) {
    // Asks the game's copy of the match, which the room's updates fill, and not the local log,
    // which has the record before it is delivered.
    WaitUntil(
        [&] {
          const std::optional<MatchInfo> match = Online().GetMatchInfo(room);
          return match && match->GetPlayerRoundLog(round, OnlinePlayerId());
        },
        "the round's record in the room");
  }

  // A round with one word found, ended by the player.
  QString PlayAWordAndLeave() {
    // The board needs at least one word. The word is read before the swipe, and the caller goes on
    // with BackFromRound.
    const QString word = Now().words.front();
    Swipe(word);
    LeaveRound();
    return word;
  }

  // The online log as the store holds it.
  static std::optional<OnlineLogClass> StoredLog() {
    // Reads the store and not the profile in memory, so a test sees what would survive a restart.
    return FromJson<OnlineLogClass>(StorageManager::Load(StorageManager::OnlineGame, ""));
  }

  // The player's record of the first round of `room`, as the store holds it.
  static std::vector<QString> StoredWords(const QString& room) {
    // No log, no entry for the room and an entry without words all give an empty list. Tests that
    // compare against it first assert that one word is there, so that two empty lists cannot pass
    // for a kept record.
    std::vector<QString> words;
    const std::optional<OnlineLogClass> log = StoredLog();
    const RoundResultLog* round = log ? log->GetRoundLog(room, 0) : nullptr;
    // The conditional yields a temporary vector, a copy when the round exists, and the range-for
    // keeps it alive until the loop ends.
    for (const WordTimeLog& found : round ? round->words : std::vector<WordTimeLog>{})
      words.push_back(found.word);
    return words;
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
  // The 200 seconds must be longer than a round, so that the time runs out while the phone is
  // away.
  Away(200);
  WaitForMenu("VictoryPanelOnline");
  Shot("online_round_timed_out");
  // The skip goes well past the deadline, yet the label has to stop at zero and show no negative
  // time.
  EXPECT_EQ(Round().View()->ClockLabel->Text(),
            CountdownText(TimerMode::TwoPart, TimeInfoStruct::FromSeconds(0)));
  // This is the local record, checked on the end panel before the test asks whether the room has
  // it as well. A round without words still has to leave a record, or the room would have nothing
  // to count.
  const RoundResultLog* sent = CurrentProfile().Part<OnlineLogClass>().GetRoundLog(room, 0);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->state, "inLvl_0");
  EXPECT_TRUE(sent->words.empty());
  BackFromRound();
  WaitForTheRecordInTheRoom(room, 0);
  // The wait above has just seen this record in the match, which is why both results can be
  // dereferenced here.
  EXPECT_EQ(Online().GetMatchInfo(room)->GetPlayerRoundLog(0, OnlinePlayerId())->round_score, 0);
  // Round ids count from 0, so 1 is the second round. It starts after the house player's record is
  // in too, hence a wait of its own after the player's record.
  WaitUntil([&] { return Online().GetMatchInfo(room)->current_round_id == 1; }, "the next round");
  WaitUntil([&] { return CanTap("PlayBtn"); }, "the play button");
  StartRound(room);
  EXPECT_EQ(Online().GetMatchInfo(room)->current_round_id, 1);
}

// The room ends a round at its deadline, so the time that the game spends minimised counts too.
TEST_F(OnlineEdgesScenario, AMinimisedDuelsClockRunsOnAsTheRoomsDeadlineDoes) {
  EnterOnline();
  StartRound(MatchWithTheHouse());
  const double before = Round().View()->RoundTimer->SecondsLeft;
  // The test uses up 23 seconds of the round, so more than 30 must be left for the clock to stay
  // above zero to the end.
  ASSERT_GT(before, 30);
  const auto minimise = [&](bool minimised) {
    // The window's state reaches the game's clock as a pause some time later, so each change is
    // waited for in both directions before time is counted.
    Stage::Get().Window().setWindowState(minimised ? Qt::WindowMinimized : Qt::WindowNoState);
    WaitUntil([&] { return Runtime::Get().Clock().IsPaused() == minimised; }, "the window");
  };
  minimise(true);
  Wait(20);
  minimise(false);
  Wait(3);
  // 20 seconds minimised and 3 in view make 23: from 60 the clock should show about 37. A timer
  // that stood still while minimised would show about 57, far outside the tolerance of 1.1.
  EXPECT_NEAR(Round().View()->RoundTimer->SecondsLeft, before - 23, 1.1);
}

TEST_F(OnlineEdgesScenario, GivingUpAfterTheFirstRoundLosesTheMatchWhichTheHomeListsAsFinished) {
  EnterOnline();
  const QString room = MatchWithTheHouse();
  EXPECT_FALSE(CanTap("GiveUpBtn"));  // Not in the first round.
  StartRound(room);
  LeaveRound();
  BackFromRound();
  // Giving up is not offered in round 0, so the test has to reach round 1 first.
  WaitUntil([&] { return Online().GetMatchInfo(room)->current_round_id == 1; }, "the next round");
  Tap("GiveUpBtn");
  WaitForMenu("MessageMenu");
  Shot("online_give_up");
  Tap("OnOkClick");
  WaitUntil([&] { return Online().FindFinishedMatch(room); }, "the end of the match");
  WaitForMenu("MatchResultMenu");
  // The lookup finds nothing until the match has ended, so it is dereferenced only after the wait
  // above.
  const FinishedMatchInfo& finished = *Online().FindFinishedMatch(room);
  EXPECT_TRUE(finished.is_surrender);
  EXPECT_NE(finished.winner_id, CurrentProfile().NewOnline._id);
  EXPECT_FALSE(CanTap("PlayBtn"));
  Tap("ExitBtn");
  WaitForMenu("OnlineMenu");
  EXPECT_EQ(GroupOf(room), Group::kFinished);
  // Once the match is finished, the local log of its rounds must be gone; the home lists it from
  // the finished matches instead.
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
  // The test's own opponent joins by the room's id, so the id must be read from the page first.
  opponent.Join(room);
  WaitUntil([&] { return MatchResultMenu::Get().OpponentId != ""; }, "the opponent");
  Wait(kSettle);

  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    StartRound(room);
    const QString word = Now().words.front();
    Swipe(word);
    // Both players find the same single word in each round, which keeps the scores equal. The
    // opponent's record is sent while the player is still on the board, so the room need not wait
    // for the opponent after the player leaves.
    opponent.PlayRound(room, round, {word});
    LeaveRound();
    WaitForMenu("VictoryPanelOnline");
    Tap("BackBtn");
    WaitForMenu("MatchResultMenu");
    Wait(kSettle);
    // Rounds 0 and 1 are followed by another one. After round 2 no next round comes, and the test
    // waits for the finished match below the loop.
    if (round < 2) {
      WaitUntil(
          [&] {
            // The opponent reads its connection only when polled, so the poll sits inside the
            // condition and runs at each check; its pings would otherwise go unanswered during the
            // wait.
            opponent.Poll();
            return Online().GetMatchInfo(room)->current_round_id == round + 1;
          },
          "the next round");
    }
  }
  WaitUntil([&] { return Online().FindFinishedMatch(room); }, "the end of the match");
  const FinishedMatchInfo& finished = *Online().FindFinishedMatch(room);
  // An empty winner means a draw here, and match_spoiled has to be false as well, so that the
  // match counts as played to its end.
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
  // The first two cases are kicked on the match page and must rejoin to start round 0. The last
  // two are kicked on the board, finish that round outside the room, and must still deliver its
  // record.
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
    // The kick takes effect some frames later. Without this wait the next step could run while the
    // game still counts itself in the room, and no rejoin would be tested.
    WaitUntil([&] { return !InRoom(room); }, "the room left");
    if (test.in_round) {
      PlayAWordAndLeave();
      BackFromRound();
      WaitForTheRecordInTheRoom(room, 0);
      WaitUntil([&] { return Online().GetMatchInfo(room)->current_round_id == 1; },
                "the house's round");
    }
    // This is the first round for the cases kicked on the page and the second for those kicked in
    // a round; in both it needs the game to be back in the room.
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
    // The kick is sent with the home in view, so the dialog comes over the home and not over the
    // match page.
    Tap("ExitBtn");
    WaitForMenu("OnlineMenu");
    EXPECT_EQ(StandIn().KickFromRoom(Account(), int(test.reason)), 1);
    WaitForMenu("MessageMenu");
    EXPECT_THAT(DialogText().toStdString(), testing::HasSubstr("1013"));
    Shot(test.shot);
    CancelToTheMainMenuAndBack();
    // The kick ends the session and not the match: after a fresh entry the home lists it again,
    // with the player's turn still open.
    EXPECT_EQ(GroupOf(room), Group::kPlayersTurn);
  }
}

TEST_F(OnlineEdgesScenario, AForcedUpdateStartsTheSessionAgainUnderThePageAndUnderARound) {
  EnterOnline();
  const QString room = MatchWithTheHouse();
  // Recording starts after the entry, so the init request of EnterOnline is not counted: the first
  // restart makes one request, the second makes two.
  StandIn().RecordRequests();
  EXPECT_EQ(StandIn().ForceUpdate(Account()), 1);
  WaitUntil([&] { return StandIn().Requests("/game/init").size() == 1; }, "the start again");
  // The new start empties the running matches, and ends once the room has sent this one again:
  // the page plays on at once.
  WaitUntil([&] { return Idle(); }, "the start to end");
  EXPECT_TRUE(Online().GetMatchInfo(room));
  EXPECT_EQ(Now().menu, "MatchResultMenu");
  StartRound(room);

  EXPECT_EQ(StandIn().ForceUpdate(Account()), 1);
  // Both conditions are needed. Idle alone may hold before the restart has begun, and the count
  // alone is reached while the room has still to send the match again.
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
  // The word must be accepted while the connection is down, which shows that the board takes input
  // without the room.
  Swipe(word);
  EXPECT_THAT(Now().found, testing::Contains(word));
  // The init request comes before the join, so the count alone would let the test leave the round
  // outside the room.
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
  // The rejoin fills the list of matches anew. The row returns as the player's turn because round
  // 0 is complete on both sides, so the round started below has id 1.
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
    // In the second pass the game still counts itself in the room when it vanishes. In the first
    // it has already been put out, so pressing play has to join again.
    ASSERT_TRUE(StandIn().RemoveRoom(room.toStdString()));
    Tap("ExitBtn");
    WaitForMenu("OnlineMenu");
    Tap("SelectGameBtn#0");
    WaitForMenu("MatchResultMenu");
    Wait(kSettle);
    Tap("PlayBtn");
    WaitForMenu("MessageMenu");
    // The two ways fail at different steps: a request to a room the game believes it is in ends
    // with 1014, a join of a room that is gone with 1006.
    EXPECT_THAT(DialogText().toStdString(), testing::HasSubstr(in_room ? "1014" : "1006"));
    Shot(in_room ? "online_room_silent" : "online_room_gone");
    CancelToTheMainMenuAndBack();
    // The new entry takes its matches from the server, which no longer has this room, so the dead
    // match must not be left on the home.
    EXPECT_EQ(GroupOf(room), Group::kNone);
    EXPECT_TRUE(CanTap("FindMatchBtn"));
  }
}

TEST_F(OnlineEdgesScenario, RoomEventsThatMakeNoSenseAreDroppedAndTheMatchPlaysOn) {
  RoomRelay relay(QString::fromStdString(ShareStandIn().RoomServiceAddress()));
  // The game learns the room service's address from the init reply. The patch must therefore be in
  // place before EnterOnline, or the game would connect past the relay.
  StandIn().PatchInitReply(relay.InitPatch().toStdString());
  EnterOnline();
  // Proves that the game is connected through the relay. Otherwise the events told below would
  // reach nobody and each case would pass untested.
  ASSERT_EQ(relay.OpenConnections(), 1);
  const QString room = MatchWithTheHouse();
  StartRound(room);
  PlayAWordAndLeave();
  BackFromRound();
  WaitForTheRecordInTheRoom(room, 0);
  const QString me = OnlinePlayerId();
  // The baseline for each case below: exactly one stored word, so that a lost record shows up as a
  // difference.
  const std::vector<QString> kept = StoredWords(room);
  ASSERT_EQ(kept.size(), 1U);
  const int gems = Online().Gem();
  // A logged warning fails a test of the game, so the one that the rejected updates are expected
  // to cause is allowed by name.
  AllowWarning("OnUpdateMatchIns rejected");

  // Each after the one before, in the room, with the page of the match shown.
  struct Case {
    int code;
    QString content;
  };
  // The two-argument arg() fills %1 and %2 in one pass and leaves placeholders inside the inserted
  // text alone. A case whose data holds "%1" thus needs a second arg(): with room r7 the first
  // call sets RoomId to r7 and inserts "room_id": "%1", and the second turns that into "r7".
  const QString match = QString(R"({"RoomId": "%1", "EventCode": 22, "Data": %2})");
  const Case cases[] = {
      {22, ""},
      {22, "{"},
      {22, "not json"},
      {22, "[]"},
      {22, match.arg(room, "5")},
      {22, match.arg(room, R"({"room_id": 5, "players": "both"})")},
      {22, match.arg(room, R"({"room_id": "%1", "raise_id": 1, "players": []})").arg(room)},
      {22, match
               .arg(room, R"({"room_id": "%1", "raise_id": 0, "current_round_id": 7,
           "players": [{"id": "%2", "state": 1, "avatar_id": "abc"},
                       {"id": "ghost", "state": 9, "avatar_id": "-3", "level": -1}],
           "rounds_logs": [{"players_logs": [{"id": "ghost", "round_score": 99}]}]})")
               .arg(room, me)},
      {22, match.arg("nowhere", R"({"room_id": "nowhere", "players": [{"id": "ghost"}]})")},
      {22, match.arg("nowhere", R"({"room_id": "nowhere", "is_match_finish": true,
           "match_result": {"winner_id": "ghost", "players_match_result": [{"id": "ghost"}]}})")},
      {43, "{"},
      {43, R"({"Rooms": [{"RoomId": "nowhere", "Data": {"matches": [{"info": 5}]}}]})"},
      {44, "null"},
      {44, R"({"RoomId": "nowhere", "Data": {"room_id": "nowhere", "message": "سلام"}})"},
      {44, QString(R"({"RoomId": "%1", "Data": {"message": 7}})").arg(room)},
      {50, "{"},
      {52, "whatever"},
      {77, "{}"},
      {49, ""},
      {49, "wrong"},
      {49, "99"},  // A reason of no name: out of the room, as any kick.
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.code << " " << test.content.toStdString());
    relay.TellEvent(test.code, test.content);
    // The session is already at rest when the event is sent, so the check below would hold at
    // once; this gives the event time to arrive and be handled.
    Wait(0.3);
    // What the event told the player, if anything, waits for an answer.
    WaitUntil([&] { return Now().menu == "MessageMenu" ? CanTap("OnOkClick") : Idle(); },
              "the session at rest");
    // Some events may bring a dialog and others nothing. Either is accepted, but an open dialog
    // has to be closed before the next event is told.
    if (Now().menu == "MessageMenu") {
      WaitForMenu("MessageMenu");
      Shot("online_event_told");
      Tap("OnOkClick");
      WaitUntil([&] { return Now().menu != "MessageMenu"; }, "the dialog to close");
    }
    EXPECT_EQ(StoredWords(room), kept);
  }
  // One of the events reports a finished match in a room that is not the player's; it must not
  // change the gems.
  EXPECT_EQ(Online().Gem(), gems);

  // The page, or the home under it, leads on to the next round of the match.
  if (Now().menu == "MatchResultMenu") Tap("ExitBtn");
  WaitForMenu("OnlineMenu");
  WaitUntil([&] { return GroupOf(room) == Group::kPlayersTurn; }, "the next round");
  Tap("SelectGameBtn#0");
  WaitForMenu("MatchResultMenu");
  Wait(kSettle);
  // The events also named a room "nowhere". The first row must still be the real match, or the
  // round below would prove nothing about it.
  ASSERT_EQ(MatchResultMenu::Get().RoomId, room);
  StartRound(room);
  // One of the updates claimed round 7 for this match; the round that opens is still the second.
  EXPECT_EQ(Online().GetMatchInfo(room)->current_round_id, 1);
}

TEST_F(OnlineEdgesScenario, InitRepliesThatMakeNoSenseFailWithAWayOutAndKeepTheOnlineLog) {
  EnterOnline();
  const QString room = MatchWithTheHouse();
  StartRound(room);
  PlayAWordAndLeave();
  BackFromRound();
  WaitForTheRecordInTheRoom(room, 0);
  Tap("ExitBtn");
  WaitForMenu("OnlineMenu");
  Play("back");
  WaitForMenu("MainMenu");
  const std::vector<QString> kept = StoredWords(room);
  ASSERT_EQ(kept.size(), 1U);

  struct Case {
    const char* what;
    std::function<void(standin::StandIn&)> fault;
    QString error;  // What the dialog says; empty when the home opens.
  };
  // The lambdas capture by copy because they run later, in the loop over the cases, when the
  // parameters of this call are gone.
  const auto answer = [](int status, std::string body) {
    return [=](standin::StandIn& stand_in) { stand_in.Answer("/game/init", {status, body}); };
  };
  const auto patch = [](std::string json) {
    return [=](standin::StandIn& stand_in) { stand_in.PatchInitReply(json); };
  };
  // The dialog is compared by its beginning. The text with 1001 pins the number, while the plain
  // text used for the offline cases accepts whatever follows it.
  const QString refused = Text(Texts::AnErrorOccurred) + "\n1001";
  const QString offline = Text(Texts::AnErrorOccurred);
  const Case cases[] = {
      {"empty", answer(200, ""), refused},
      {"not json", answer(200, "<html>"), refused},
      {"a list", answer(200, "[]"), refused},
      {"server error", answer(500, "{}"), refused},
      {"wrong types", patch(R"({"active_events": 5, "online_profile": "me"})"), refused},
      {"cut short", [](standin::StandIn& stand_in) { stand_in.CutBodyShort("/game/init"); },
       offline},
      {"dropped", [](standin::StandIn& stand_in) { stand_in.DropConnection("/game/init"); },
       offline},
      {"no events", patch(R"({"active_events": []})"), offline},
      {"a room that is not there", patch(R"({"cur_rooms": [{"RoomId": "nowhere"}]})"),
       Text(Texts::AnErrorOccurred) + "\n1005"},
      {"no room service", patch(R"({"room_service": {"master_server_address": "127.0.0.1:1"}})"),
       Text(Texts::Online_SocketTimeout) + "\n1014"},
      {"players and avatars that are not there",
       patch(R"({"online_profile": {"pic_id": 999, "nickname": ""},
                 "finished_matches": [{"room_id": "gone", "opponent_avatar": "abc",
                                       "opponent_level": -4, "opponent_id": "ghost",
                                       "winner_id": "ghost"}]})"),
       ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // The fault is set before the tap, because the tap is what sends the init request.
    test.fault(StandIn());
    Tap("OnlinePlayBtn");
    WaitUntil(
        [&] {
          // A dialog counts once its button can be pressed, and the home once the session is idle,
          // since the home may show while rooms are still being joined.
          return (Now().menu == "MessageMenu" && CanTap("OnOkClick")) ||
                 (Now().menu == "OnlineMenu" && Idle());
        },
        "a dialog or the home");
    if (test.error.isEmpty()) {
      // The finished match of a room the server no longer knows: its rounds cannot be fetched.
      EXPECT_EQ(Now().menu, "OnlineMenu");
      EXPECT_EQ(GroupOf("gone"), Group::kFinished);
      EXPECT_EQ(GroupOf(room), Group::kPlayersTurn);
      Wait(kSettle);
      Shot("online_unknown_opponent");
      // Row 0 is the running match, so the finished match of the lost room is row 1.
      Tap("SelectGameBtn#1");
      WaitForMenu("MessageMenu");
      Tap("OnCancelClick");
      WaitForMenu("OnlineMenu");
      Play("back");
    } else {
      WaitForMenu("MessageMenu");
      EXPECT_TRUE(DialogText().startsWith(test.error)) << DialogText().toStdString();
      Shot(QString("online_init_") + QString(test.what).replace(' ', '_'));
      // Not each of these dialogs offers a cancel button; where it is absent, OK is the way out.
      Tap(CanTap("OnCancelClick") ? "OnCancelClick" : "OnOkClick");
    }
    // The faults and the patch are cleared separately; an empty object patches nothing. Without
    // both, the next case or the last entry below would meet the fault of this one.
    StandIn().ClearFaults();
    StandIn().PatchInitReply("{}");
    WaitUntil([&] { return Now().menu == "MainMenu" && CanTap("OnlinePlayBtn"); }, "the main menu");
    // Checked after each case, so a failure names the reply that damaged the stored record.
    EXPECT_EQ(StoredWords(room), kept);
  }

  // With ordinary replies again, the match played before the faults must be back and waiting for
  // the player.
  Tap("OnlinePlayBtn");
  WaitForMenu("OnlineMenu");
  WaitUntil([&] { return GroupOf(room) == Group::kPlayersTurn; }, "the match");
}

// The page may go while it waits for the room, here as it slides away from the back key.
TEST_F(OnlineEdgesScenario, APageThatGoesWhileItWaitsForTheRoomTakesItsLoadingPanelAlong) {
  RoomRelay relay(QString::fromStdString(ShareStandIn().RoomServiceAddress()));
  StandIn().PatchInitReply(relay.InitPatch().toStdString());
  EnterOnline();
  const QString room = MatchWithTheHouse();
  // Held only now, because finding the opponent already went through the relay. From here on the
  // page gets no answer from the room.
  relay.Hold();
  Play("back");
  // Pressed straight through the driver, with no wait in between, so that the press falls while
  // the page is still sliding away.
  ASSERT_EQ(driver->Tap("PlayBtn"), "");
  WaitForMenu("OnlineMenu");
  // Released once the home is up, so the answer arrives when the page that asked for it is gone.
  relay.Release();
  WaitUntil([&] { return Idle(); }, "the join");
  // A panel still running here would cover the home with no page left to stop it. The round below
  // then shows that the match can still be played.
  EXPECT_FALSE(LoadingPanel::Instance->Running());
  Tap("SelectGameBtn#0");
  WaitForMenu("MatchResultMenu");
  Wait(kSettle);
  StartRound(room);
}

}  // namespace
}  // namespace korvel
