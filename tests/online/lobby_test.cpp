// The online home, the match page and the search for a match, played through the driver.

#include "core/chrome/loading_panel.h"
#include "core/profile/storage_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/fa.h"
#include "core/time/utc_time_helper.h"
#include "online/lobby/match_make_loading.h"
#include "online/lobby/match_result_menu.h"
#include "online/lobby/match_slot.h"
#include "online/lobby/online_entry.h"
#include "online/lobby/online_menu.h"
#include "online/lobby/random_match_make_menu.h"
#include "online/online_test.h"
#include "online/round/online_level_manager_new.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Title of the one active event in Reply(). A row shows its event's title only when the match
// belongs to another event.
constexpr char kMainEvent[] = "main";
constexpr double kSettle = 1.1;  // For a page's opening clips and slides to end.

class LobbyTest : public OnlineTest {
 protected:
  LobbyTest() { StartOnline(); }

  // The server's start reply that tests copy and alter: one active event, 40 gems and room for
  // three matches.
  static OnlineInitModel Reply() {
    OnlineInitModel reply{
        .active_events = {{.title = kMainEvent, .description = "رقابت اصلی"}},
        .online_profile = {.nickname = "رها", .pic_id = 3, .level = 5, .gem = 40},
        .max_games = 3,
    };
    reply.config.chat_enabled = true;
    return reply;
  }

  // As the main menu's entry does once the session has started.
  void EnterHome(OnlineInitModel reply = Reply()) {
    reply.online_profile.SecureCounters();
    // The reply has to be stored before the start is finished. Finishing it without an active
    // event ends in an error dialog instead of the home.
    Online().Init_OnRestInitRecive(std::move(reply));
    OnlineEntry::OnOnlineInitFinish(RoomCtrlResultEnum::Success, {});
    WaitForMenu("OnlineMenu");
    Wait(kSettle);
  }

  // A running match whose turn is the player's, against "op", with hours left.
  static MatchInfo PlayersTurn(const QString& room_id) {
    MatchInfo match = Running(room_id);
    // Counted from the present clock, 18420 seconds ahead, so the match cannot run out during a
    // test.
    match.match_timer.EndTime = UtcTimeHelper::UtcTimestamp() + 5 * 3600 + 7 * 60;
    match.players[1].level = 4;
    match.players[1].avatar_id = "1";
    match.event_info.room_config.match_config.rounds_config = {{60, 2}, {45, 2}, {30, 1}};
    // The words have three or four letters, as the rule demands, and can be spelled from the five
    // letters of the main word.
    match.current_round_gameplay = {
        .rule = {.min_word_length = 3, .max_word_length = 4, .words_points = {{3, 10}, {4, 20}}},
        .words = {"نام", "ماه", "نامه", "مهر"},
        .main_word = "نامهر",
    };
    // The player comes first in the list and the opponent second. Tests rely on this order when
    // they change a state or remove the opponent with pop_back.
    match.players[0].state = PlayerMatchState::CanPlay;
    match.players[1].state = PlayerMatchState::CanNotPlay;
    return match;
  }

  // Differs from PlayersTurn only in the two states, so a difference in grouping comes from them
  // alone.
  static MatchInfo TheirTurn(const QString& room_id) {
    MatchInfo match = PlayersTurn(room_id);
    match.players[0].state = PlayerMatchState::CanNotPlay;
    match.players[1].state = PlayerMatchState::CanPlay;
    return match;
  }

  // Carries no rounds. Opening such a match asks the server for them, unless the test adds them
  // with FillExtraInfo first.
  static FinishedMatchInfo Over(const QString& room_id) {
    return {.room_id = room_id,
            .opponent_nickname = "سارا",
            .opponent_avatar = "2",
            .winner_id = kMe,
            .opponent_level = 4,
            .opponent_id = "op"};
  }

  // Adds to the phone's own log, not to the server's data. Entries pile up, so a test with several
  // cases clears Rooms before calling this again.
  static void Played(const QString& room_id, int round) {
    Log().Rooms.push_back({.RoomId = room_id, .RoundsLog = {{.round_id = round}}});
  }

  // Both accessors dereference Instance, so the home or the match page must have been opened
  // before they are used.
  static MatchSlotsPanel& Slots() { return *MatchSlotsPanel::Instance; }
  static MatchResultMenu& Page() { return *MatchResultMenu::Instance; }

  // The list from the top: each header by its group, each row by its room.
  static QStringList Listed() {
    QStringList listed;
    for (const QQuickItem* item : Slots().SlotHolder->childItems()) {
      // A group without matches keeps its header hidden, and it must not be listed.
      if (!item->isVisible()) continue;
      if (item == Slots().HeaderPlayerTrun) listed << "mine:";
      if (item == Slots().HeaderOpponentTrun) listed << "theirs:";
      if (item == Slots().HeaderEndMatch) listed << "over:";
      // The cast gives null for an item of another type, so headers and other children add no room
      // here.
      if (const auto* row = qobject_cast<const MatchSlot*>(item)) listed << row->RoomId;
      if (const auto* row = qobject_cast<const FinishedMatchSlot*>(item)) {
        listed << row->FinishedMatchInfo.room_id;
      }
    }
    return listed;
  }

  // The page takes no back key while it slides in.
  void OpenFirstRow() {
    Tap("SelectGameBtn#0");
    WaitForMenu("MatchResultMenu");
    Wait(kSettle);
  }

  // Each round's line of the page: the player's caption and score, then the opponent's.
  static QStringList RoundLines() {
    // The four texts are joined by bars. A round of 12 to 8 reads "score|12|score|8" with the
    // captions filled in, and a line without any text reads "|||".
    QStringList lines;
    for (const RoundDataUI* round : Page().RoundSlots) {
      lines << QStringList{round->PlayerRoundLabel->Text(), round->PlayerScore->Text(),
                           round->OpponentRoundLabel->Text(), round->OpponentScore->Text()}
                   .join('|');
    }
    return lines;
  }

  // A missing score leaves that player out of the round's log, which is not the same as a score of
  // 0: the page then treats the round as not played by them.
  static MatchInfo::RoundLog Round(std::optional<int> mine, std::optional<int> theirs) {
    MatchInfo::RoundLog round;
    if (mine) round.players_logs.push_back({.round_score = *mine, .id = kMe});
    if (theirs) round.players_logs.push_back({.round_score = *theirs, .id = "op"});
    return round;
  }

  // The room service as a test plays it: connected, with the client in `room`.
  void ConnectInRoom(const QString& room) {
    // The flag is set before the callback runs, so code that the callback reaches finds the client
    // connected. The room is entered only afterwards.
    rooms->connected = true;
    rooms->callbacks.connected_to_master();
    rooms->room = room;
  }

  // Without the rounds that the online state sends again by itself.
  std::vector<int> RaisedCodes() const {
    std::vector<int> codes;
    for (const FakeRoomClient::Raised& event : rooms->raised) {
      if (event.code != room_event::kRoundResult) codes.push_back(event.code);
    }
    return codes;
  }
};

TEST_F(LobbyTest, TheListGroupsTheMatchesByWhoseTurnItIs) {
  struct Case {
    const char* name;
    std::vector<MatchInfo> delivered;  // In this order: the last comes first in its group.
    std::vector<FinishedMatchInfo> finished;
    QStringList listed;
  };
  // Both matches below have the state WaitForResult, and the phone's log decides their group.
  // "sent" has round 0 in the log and goes to the opponent's group; "due" has no entry, so the
  // player still has to play it.
  MatchInfo awaited = PlayersTurn("sent");  // The server still waits for a round already played.
  awaited.players[0].state = PlayerMatchState::WaitForResult;
  MatchInfo waits = PlayersTurn("due");
  waits.players[0].state = PlayerMatchState::WaitForResult;
  // In the first case the deliveries are theirs, mine, sent, due. The last comes first within its
  // group, which gives due before mine and sent before theirs. Finished matches keep the order of
  // the reply.
  const Case cases[] = {
      {"all three groups",
       {TheirTurn("theirs"), PlayersTurn("mine"), awaited, waits},
       {Over("over1"), Over("over2")},
       {"mine:", "due", "mine", "theirs:", "sent", "theirs", "over:", "over1", "over2"}},
      {"only the opponent's turn", {TheirTurn("theirs")}, {}, {"theirs:", "theirs"}},
      {"only finished matches", {}, {Over("over1")}, {"over:", "over1"}},
      {"nothing", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Matches and log entries outlive the home, so the last case's must go before the next list is
    // built.
    Online().CurrentMatches.clear();
    Log().Rooms.clear();
    Played("sent", 0);
    OnlineInitModel reply = Reply();
    reply.finished_matches = c.finished;
    EnterHome(reply);
    for (const MatchInfo& match : c.delivered) Deliver(match);
    EXPECT_EQ(Listed(), c.listed);
    EXPECT_EQ(Slots().TextNoMatch->isVisible(), c.listed.isEmpty());
    // The driver reads the same: the first group's header, or the no-match text, leads the list.
    const QString headers[] = {
        DrawnText(Text(Texts::Online_YourTurn)), DrawnText(Text(Texts::Online_OpponentTurn)),
        DrawnText(Text(Texts::Online_FinishedMatches)), DrawnText(Text(Texts::Online_NoMatch))};
    const std::vector<QString> texts = Now().texts;
    // Finds the earliest text on the screen that equals one of the four, whichever it is. Its
    // identity then tells which group leads the list.
    const auto first = std::ranges::find_first_of(texts, headers);
    ASSERT_NE(first, texts.end());
    // An index into headers, in the same order: the player's turn, the opponent's turn, finished,
    // no match.
    const int expected = c.listed.isEmpty()              ? 3
                         : c.listed.front() == "mine:"   ? 0
                         : c.listed.front() == "theirs:" ? 1
                                                         : 2;
    EXPECT_EQ(*first, headers[expected]);
    Shot(QString("online_home_") + QString(c.name).replace(' ', '_'));
    OnlineMenu::ExitOnline();
    WaitForMenu("MainMenu");
  }
}

TEST_F(LobbyTest, ARowShowsWhoseTurnItIsAndOnlyTheScoresThePlayerMaySee) {
  EnterHome();
  MatchInfo match = PlayersTurn("r1");
  match.players[1].nick_name = "سارا";
  match.players[1].level = 7;
  match.players[1].avatar_id = "99";  // Names no avatar.
  // The opponent has 8 and 20, but the row must show 8 and not 28: the player has not played the
  // second round, and the sum would give its score away.
  match.rounds_logs = {Round(12, 8), Round({}, 20)};
  match.current_round_id = 1;
  match.event_info = {.title = "side", .description = "جام نوروز"};
  Deliver(match);
  MatchInfo waiting = Running("r2");
  waiting.event_info = {.title = kMainEvent, .description = "رقابت اصلی"};
  waiting.waiting_mode = true;
  // Removes the opponent, so the row has no name, level or avatar to show.
  waiting.players.pop_back();
  Deliver(waiting);

  // The latest delivery stands at index 0, so "r1" is at 1. This is not the order on the screen,
  // where the player's turn comes first.
  const MatchSlot& mine = *Slots().CurrentMatchSlots.at(1);
  ASSERT_EQ(mine.RoomId, "r1");
  EXPECT_EQ(mine.FrameSlot->Source(), "online/slot_player_turn");
  EXPECT_EQ(mine.PlayerScore->Text(), "12");
  EXPECT_EQ(mine.OpponentScore->Text(), "8");  // Not the round the player has still to play.
  EXPECT_EQ(mine.OpponentNickname->Text(), Fa::faConvert("سارا"));
  EXPECT_EQ(mine.OpponentLevel->Text(), "7");
  EXPECT_EQ(mine.OpponentAvatar->Source(), "online/avatar_0");
  EXPECT_TRUE(mine.EventTitle->isVisible());  // Not the main event.
  EXPECT_EQ(mine.EventTitleLabel->Text(), Fa::faConvert("جام نوروز"));

  const auto expect_unknown = [](const MatchSlot& row) {
    EXPECT_EQ(row.RoomId, "r2");
    EXPECT_EQ(row.FrameSlot->Source(), "online/slot_opponent_turn");
    EXPECT_EQ(row.OpponentNickname->Text(), Text(Texts::Online_Unknown));
    EXPECT_EQ(row.OpponentAvatar->Source(), "online/avatar_unknown");
    EXPECT_EQ(row.OpponentLevel->Text(), "");
    EXPECT_FALSE(row.EventTitle->isVisible());
  };
  expect_unknown(*Slots().CurrentMatchSlots.at(0));
  Shot("online_home");

  // A match that names no opponent, though it waits for none, shows one unknown as well.
  waiting.waiting_mode = false;
  // The same room id updates the row that is there, so "r2" is still found at index 0.
  Deliver(waiting);
  expect_unknown(*Slots().CurrentMatchSlots.at(0));
}

TEST_F(LobbyTest, FindMatchOpensTheChoicesOnlyWithinTheLimitsOfTheServer) {
  struct Case {
    const char* name;
    int max_allowd_room;
    int max_games;
    std::optional<QString> slot_id;  // Of the extra slot held.
    QString i;
    QString told;  // Empty when the choices open.
  };
  // Each case runs with three matches under way. A room limit of 3 is reached, and the extra slot
  // does not help; a limit of 0 sets no bound. With 4 games allowed one slot is free. With 3
  // allowed none is, so the choices open only when an extra slot with an id is held.
  const Case cases[] = {
      {"the room limit holds even with an extra slot", 3, 9, "s1", "",
       Text(Texts::Online_MaxAllowedRoomLimit)},
      {"no limit, and a free slot", 0, 4, {}, "", ""},
      {"the server keeps new matches back", 4, 4, {}, "فعلا نه", Fa::faConvert("فعلا نه")},
      {"an extra slot", 4, 3, "s1", "", ""},
      {"no slot to spare: the slot's screen comes later", 0, 3, "", "",
       Text(Texts::Online_ComingSoon)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OnlineInitModel reply = Reply();
    reply.max_allowd_room = c.max_allowd_room;
    reply.max_games = c.max_games;
    reply.i = c.i;
    // Without this assignment the reply names no extra slot at all, which differs from a slot
    // whose id is empty.
    if (c.slot_id) reply.extra_slot = ExtraSlotModel{.slot_id = *c.slot_id};
    EnterHome(reply);
    for (const char* room : {"r1", "r2", "r3"}) Deliver(Running(room));
    Tap("FindMatchBtn");
    Wait(1);
    if (c.told.isEmpty()) {
      WaitForMenu("MatchMakeMenu");
      Shot("online_match_make");
    } else {
      EXPECT_EQ(DialogText(), c.told);
    }
    // Only the last rule drops a slot that is of no use.
    EXPECT_EQ(Online().OnlineInfo.extra_slot.has_value(), c.slot_id && !c.slot_id->isEmpty());
    OnlineMenu::ExitOnline();
    WaitForMenu("MainMenu");
  }
}

TEST_F(LobbyTest, ADismissedFinishedMatchNeverComesBack) {
  OnlineInitModel reply = Reply();
  reply.finished_matches = {Over("over1"), Over("over2")};
  EnterHome(reply);
  ASSERT_EQ(Listed(), QStringList({"over:", "over1", "over2"}));
  // Closes the first finished row, which is "over1".
  Tap("CloseBtn#0");
  Wait(0.5);
  EXPECT_EQ(Listed(), QStringList({"over:", "over2"}));
  EXPECT_TRUE(StorageManager::Load("onlg", QString()).contains(R"("LastRoomIds":["over1"])"));

  // The restart is the point of the test: the server's reply still names "over1", so only the ids
  // saved on the phone can keep it off the list.
  Stop();
  StartOnline();
  EnterHome(reply);
  EXPECT_EQ(Listed(), QStringList({"over:", "over2"}));
}

TEST_F(LobbyTest, ThePageCaptionsEachRoundAndColoursTheTotals) {
  const QString score = Text(Texts::Online_Score);
  const QString yours = Text(Texts::Online_YourTurn);
  const QString theirs = Text(Texts::Online_OpponentTurn);
  const QString hidden = Text(Texts::Online_Hide_Score);
  const QColor win(0x75, 0xFF, 0x00), lose(0xFF, 0x00, 0x00), draw(0x00, 0xEA, 0xFF);
  struct Case {
    const char* name;
    std::vector<MatchInfo::RoundLog> rounds;
    QStringList lines;
    QString totals;
    QColor mine;
    QColor others;
  };
  // Totals leave out what the page hides: 8 and a hidden 20 give 8. A round the player has
  // finished counts at once, so 5 and 6 give 11 against 9. Of four rounds at 1 to 2 only three
  // count, which gives 3:6 and not 4:8.
  const Case cases[] = {
      {"the opponent's round to come is hidden",
       {Round(12, 8), Round({}, 20)},
       {score + "|12|" + score + "|8", yours + "||" + score + "|" + hidden, "|||"},
       "12:8",
       win,
       lose},
      {"the player's round waits for the opponent",
       {Round(5, 9), Round(6, {})},
       {score + "|5|" + score + "|9", score + "|6|" + theirs + "|", "|||"},
       "11:9",
       win,
       lose},
      {"level totals",
       {Round(10, 10)},
       {score + "|10|" + score + "|10", "|||", "|||"},
       "10:10",
       draw,
       draw},
      {"behind, and a fourth round has no line",
       {Round(1, 2), Round(1, 2), Round(1, 2), Round(1, 2)},
       {score + "|1|" + score + "|2", score + "|1|" + score + "|2", score + "|1|" + score + "|2"},
       "3:6",
       lose,
       win},
  };
  EnterHome();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MatchInfo match = PlayersTurn("r1");
    match.rounds_logs = c.rounds;
    // The last round logged is the current one, so a half-played round is the one still open.
    match.current_round_id = static_cast<int>(c.rounds.size()) - 1;
    // The cases share the room "r1", so each delivery replaces the data of the one match and the
    // first row stays the right one to open.
    Deliver(match);
    OpenFirstRow();
    EXPECT_THAT(RoundLines(), ElementsAreArray(c.lines));
    EXPECT_EQ(Page().PlayerScore->Text() + ':' + Page().OpponentScore->Text(), c.totals);
    EXPECT_EQ(Page().PlayerScore->property("color").value<QColor>(), c.mine);
    EXPECT_EQ(Page().OpponentScore->property("color").value<QColor>(), c.others);
    if (c.rounds.size() == 2) Shot("online_match");
    Play("back");
    WaitForMenu("OnlineMenu");
  }
}

TEST_F(LobbyTest, BackFromARoundTheHomeOpensThatMatchsPage) {
  struct Case {
    const char* name;
    bool played_since;  // A round started since the home was last shown.
    const char* room;
    bool finished;
    bool dismissed;
    QString opens;  // Empty when the home stays on top.
  };
  // Dismissed ids are remembered across the cases, so the dismissed match has a room of its own
  // and cannot hide "r2".
  const Case cases[] = {
      {"a running match", true, "r1", false, false, "r1"},
      {"a match that ended meanwhile", true, "r2", true, false, "r2"},
      {"one that ended and was dismissed", true, "r3", true, true, ""},
      {"no round since", false, "r1", false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OnlineInitModel reply = Reply();
    if (c.finished) {
      FinishedMatchInfo over = Over(c.room);
      // With the rounds filled in, the page can open without a request to the server.
      over.FillExtraInfo(FinishedMatchExtraInfo({Round(3, 2)}));
      reply.finished_matches = {over};
    }
    // The id must be noted before the home is built, as the home then leaves the match out.
    if (c.dismissed) Online().CaheClosedFinishedRoomId(c.room);
    EnterHome(reply);
    if (!c.finished) Deliver(PlayersTurn(c.room));
    Online().LastPlayedRoomId = c.room;
    // The round's board covers the home, and leaves it.
    OnlineMenu& home = OnlineMenu::Get();
    // Set by hand in place of a real round. The home acts on it when it becomes active again, so
    // it has to be set before the switch off and on below.
    home.BackFromGame = c.played_since;
    home.SetActive(false);
    Wait(0.2);
    home.SetActive(true);
    Wait(kSettle);
    EXPECT_EQ(Now().menu, c.opens.isEmpty() ? "OnlineMenu" : "MatchResultMenu");
    if (!c.opens.isEmpty()) {
      EXPECT_EQ(Page().RoomId, c.opens);
      // The result picture tells a finished match's page from that of a running one.
      EXPECT_EQ(Page().ResultImage->isVisible(), c.finished);
    }
    // The flag is used up even when no page opened. Otherwise a later return to the home could
    // open the page unasked.
    EXPECT_FALSE(home.BackFromGame);
    OnlineMenu::ExitOnline();
    WaitForMenu("MainMenu");
  }
}

TEST_F(LobbyTest, AFinishedMatchWithoutItsRoundsAsksTheServerAndOffersARetry) {
  OnlineInitModel reply = Reply();
  reply.finished_matches = {Over("over1")};
  EnterHome(reply);
  // The match has no rounds, so the tap on its row sends a request, and this failure is its
  // answer.
  StandIn().Answer("/game/matches/finished/", {.status = 500}, 1);
  Tap("SelectGameBtn#0");
  WaitForRequests();
  Wait(0.5);
  EXPECT_EQ(DialogText(), Text(Texts::AnErrorOccurred));
  // Closing the dialog with the back key declines the retry and leaves the player on the home,
  // without the match page.
  Play("back");  // Nothing else happens.
  Wait(0.5);
  EXPECT_EQ(Now().menu, "OnlineMenu");
}

TEST_F(LobbyTest, AMatchWithoutItsOpponentCanNeitherBeGivenUpNorReported) {
  EnterHome();
  MatchInfo match = PlayersTurn("r1");
  match.waiting_mode = true;
  match.players.pop_back();
  match.current_round_id = 1;
  // The player has finished the first round alone, so the page has a score for one side only.
  match.rounds_logs = {Round(7, {})};
  Deliver(match);
  OpenFirstRow();
  for (const char* button : {"GiveUpBtn", "OnReportBtnClick", "ChatBtn", "AddFriendBtn"}) {
    EXPECT_FALSE(CanTap(button)) << button;
  }
  EXPECT_EQ(Page().OpponentNickname->Text(), Text(Texts::Online_Unknown));
  EXPECT_EQ(Page().OpponentAvatar->Source(), "online/avatar_unknown");
  EXPECT_EQ(Page().OpponentScore->Text(), "");
  Shot("online_match_waiting");

  // Once the opponent has come, both may be used.
  MatchInfo joined = PlayersTurn("r1");
  joined.current_round_id = 1;
  // Sent while the page is open. The page must take up the opponent by itself, without being
  // opened again.
  Deliver(joined);
  Wait(0.2);
  for (const char* button : {"GiveUpBtn", "OnReportBtnClick", "ChatBtn", "AddFriendBtn"}) {
    EXPECT_TRUE(CanTap(button)) << button;
  }
  EXPECT_EQ(Page().OpponentNickname->Text(), Fa::faConvert("سارا"));
}

TEST_F(LobbyTest, PlayJoinsTheRoomAndStartsTheRoundUnlessItWasPlayed) {
  struct Case {
    const char* name;
    bool played;   // The phone's log has the round.
    bool started;  // The server opened the round before.
    bool stray;    // Another update of the room comes before the one that opens the round.
    std::vector<int> raised;
  };
  using namespace room_event;
  // Every unplayed case first asks for the match. If the answer shows the round unopened, the
  // start is requested, and each further update that still shows it unopened requests it again:
  // with the stray update that makes two starts. A round the server opened before needs none.
  const Case cases[] = {
      {"a new round is asked for", false, false, false, {kMatchInfoRequest, kStartRound}},
      {"an update before the opening asks again",
       false,
       false,
       true,
       {kMatchInfoRequest, kStartRound, kStartRound}},
      {"a round begun before goes on", false, true, false, {kMatchInfoRequest}},
      {"a round played is not played again", true, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log().Rooms.clear();
    // The manager outlives the case, and a room left over from the last one would pass for a round
    // just started.
    OnlineLevelManagerNew::Instance->RoomId.clear();
    if (c.played) Played("r1", 0);
    EnterHome();
    ConnectInRoom("r1");
    MatchInfo match = PlayersTurn("r1");
    match.players[0].round_started = c.started;
    Deliver(match);
    OpenFirstRow();
    // Drops what was raised while entering and opening the page, so the codes compared below come
    // from the play button alone.
    rooms->raised.clear();

    EXPECT_EQ(CanTap("PlayBtn"), !c.played);
    EXPECT_EQ(Page().OpponentTurnBtn->isVisible(), c.played);
    Page().PlayBtn();  // As the button would, were it there.
    // The loading panel covers the wait from the tap until the round is open. For a round already
    // played nothing starts, so it must not appear.
    EXPECT_EQ(LoadingPanel::Instance->Running(), !c.played);
    Wait(0.2);
    Deliver(match);  // The room answers the join.
    Wait(0.2);
    if (!c.started && !c.played) {
      if (c.stray) Deliver(match);
      Wait(0.2);
      EXPECT_EQ(OnlineLevelManagerNew::Instance->RoomId, "");  // Until the round is open.
      EXPECT_TRUE(LoadingPanel::Instance->Running());
      // This is how the server reports the opened round. The state is already WaitForResult, yet
      // the round must start, because the phone's log does not have it.
      match.players[0].round_started = true;
      match.players[0].state = PlayerMatchState::WaitForResult;
      Deliver(match);
      Wait(0.2);
    }
    EXPECT_EQ(RaisedCodes(), c.raised);
    EXPECT_EQ(OnlineLevelManagerNew::Instance->RoomId, c.played ? "" : "r1");
    EXPECT_EQ(Now().menu, c.played ? "MatchResultMenu" : "MessageMenu");  // The round's number.
    EXPECT_FALSE(LoadingPanel::Instance->Running());
    OnlineMenu::ExitOnline();
    WaitForMenu("MainMenu");
  }
}

TEST_F(LobbyTest, GivingUpReachesTheMatchsRoomOrShowsWhyItCannot) {
  EnterHome();
  MatchInfo match = PlayersTurn("r1");
  match.current_round_id = 1;
  Deliver(match);

  // Not connected: the start that joining needs fails, and says so.
  StandIn().Answer("/game/init", {.status = 500});
  OpenFirstRow();
  Tap("GiveUpBtn");
  Tap("OnOkClick");
  WaitForRequests();
  Wait(1);
  EXPECT_TRUE(DialogText().contains(Text(Texts::AnErrorOccurred))) << DialogText().toStdString();
  // A surrender that could not reach the room must not be raised later or half done.
  EXPECT_THAT(RaisedCodes(), IsEmpty());
  Play("back");
  WaitForMenu("MatchResultMenu");
  Play("back");
  WaitForMenu("OnlineMenu");

  // Now the client is connected and in the match's room, so the surrender goes out without
  // starting a session.
  ConnectInRoom("r1");
  OpenFirstRow();
  Tap("GiveUpBtn");
  Tap("OnOkClick");
  Wait(0.5);
  // Asserted before the element is read, and it also shows that one confirmation raises one
  // surrender.
  ASSERT_EQ(rooms->raised.size(), 1U);
  EXPECT_EQ(rooms->raised[0].code, room_event::kSurrender);
  EXPECT_EQ(FromJson<EventData<QString>>(rooms->raised[0].content)->RoomId, "r1");

  // The room refuses after the event was sent, so the reason reaches the player through this event
  // and not through the tap.
  rooms->Deliver(room_event::kFailedSurrender, {});
  Wait(0.5);
  EXPECT_EQ(DialogText(), Text(Texts::Online_SurrenderRefused));
}

TEST_F(LobbyTest, AMatchThatEndsWhileItsPageIsShownTurnsIntoItsResult) {
  struct Case {
    const char* name;
    const char* winner;
    bool spoiled;
    Texts text;
  };
  // The name serves three ends: it is the room's id, the ending of the result picture's source and
  // that of the screenshot. A new case needs a name that has such a picture.
  const Case cases[] = {
      {"win", kMe, false, Texts::Online_Win},
      {"lose", "op", false, Texts::Online_Lose},
      {"draw", "", false, Texts::Online_Draw},
      {"spoiled", "", true, Texts::Online_Unfinished},
  };
  EnterHome();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString room = c.name;
    MatchInfo match = PlayersTurn(room);
    match.rounds_logs = {Round(9, 4)};
    match.current_round_id = 1;
    Deliver(match);
    OpenFirstRow();
    MatchInfo over = Finished(room, c.winner);
    // The result carries the same round, so the page can still show its score of 9 after the match
    // has ended.
    over.rounds_logs = match.rounds_logs;
    over.match_result.match_spoiled = c.spoiled;
    Deliver(over);
    Wait(0.2);
    EXPECT_EQ(Page().ResultImage->Source(), QString("online/result_") + c.name);
    EXPECT_EQ(Page().ResultText->Text(), Text(c.text));
    EXPECT_EQ(Page().ScoreHolder->isVisible(), !c.spoiled);
    EXPECT_EQ(Page().SpoiledMessage->isVisible(), c.spoiled);
    for (const char* button : {"PlayBtn", "GiveUpBtn", "ChatBtn"}) EXPECT_FALSE(CanTap(button));
    // The first line is checked only for a match with a result, since a spoiled one hides its
    // scores and shows a message instead.
    if (!c.spoiled) EXPECT_THAT(RoundLines().front().toStdString(), testing::HasSubstr("|9|"));
    Shot(QString("online_result_") + c.name);
    Play("back");
    WaitForMenu("OnlineMenu");
  }
  // Each stays in the list, finished.
  EXPECT_EQ(Listed().size(), 5);
}

TEST_F(LobbyTest, TheSearchIgnoresTheBackKeyAndOpensTheMatchItFinds) {
  EnterHome();
  Tap("FindMatchBtn");
  WaitForMenu("MatchMakeMenu");
  ConnectInRoom({});
  // ConnectInRoom left an empty room name behind. The reset removes it, so the client is connected
  // but in no room, as it is before a search.
  rooms->room.reset();
  Tap("RandomMatchBtn");
  // The search must have been on top for a while before the back key is tried.
  Wait(1.5);
  Play("back");
  EXPECT_EQ(Now().menu, "MatchMakeLoading");
  EXPECT_TRUE(SoundManager::Instance->EnvSound.Clip().endsWith("SearchLoop.ogg"));
  Shot("online_search");

  // The room that match making joined starts its match.
  rooms->room = "new";
  MatchInfo found = PlayersTurn("new");
  found.is_match_started = true;
  Deliver(found);
  WaitForMenu("MatchResultMenu");
  EXPECT_EQ(Page().RoomId, "new");
  // Lets the page finish sliding in, as the back key does not work before that.
  Wait(kSettle);
  Play("back");
  WaitForMenu("OnlineMenu");  // Neither the search nor the choices are left behind.
  EXPECT_EQ(Listed(), QStringList({"mine:", "new"}));
}

TEST_F(LobbyTest, AFailedStartOfTheSearchLeavesAWayBackToTheChoices) {
  EnterHome();
  Tap("FindMatchBtn");
  WaitForMenu("MatchMakeMenu");
  StandIn().Answer("/game/init", {.status = 500});
  Tap("RandomMatchBtn");  // Not connected: the search starts the session first, which fails.
  WaitForRequests();
  Wait(1);
  // An assertion, since without a dialog the back key below would act on another screen and the
  // last check would mean nothing.
  ASSERT_NE(DialogText(), "");
  // One back key is enough: it closes the dialog, and the failed search must not remain on top of
  // the choices.
  Play("back");
  Wait(1);
  EXPECT_EQ(Now().menu, "MatchMakeMenu");
}

TEST_F(LobbyTest, APaidMatchNeedsTheFeeInCoinsAndTakesNone) {
  EnterHome();
  RandomMatchMakeMenu& panel = *RandomMatchMakeMenu::Instance;
  // The fee is 100, so 100 coins are just enough and 99 are one short.
  for (const int coins : {100, 99}) {
    SCOPED_TRACE(coins);
    CurrentProfile().Wallet.Coin = coins;
    panel.SetActive(true);
    Tap("SelectPaidGame");
    Tap("SelectCost#100");
    Wait(0.5);
    EXPECT_EQ(panel.FindingMatchRandom->isVisible(), coins == 100);
    EXPECT_EQ(DialogText(), coins == 100 ? "" : Text(Texts::Online_NotEnoughCoin));
    // Holds in both cases: the search has begun with 100 coins and still all of them are there.
    EXPECT_EQ(CurrentProfile().Wallet.Coin, coins);
    if (coins == 100) Shot("online_random_match");
    // Each outcome needs its own way out. A running search is cancelled by its button, while the
    // dialog about missing coins closes with the back key.
    Play(coins == 100 ? "tap CancelFindMatch" : "back");
    Wait(0.5);
  }
  // Out of the fees, back to the choice; from the choice, off the home.
  Tap("ExitMatchMake");
  EXPECT_TRUE(panel.ModeSelectionPanel->isVisible());
  Tap("ExitMatchMake");
  EXPECT_FALSE(panel.isVisible());
}

TEST_F(LobbyTest, TheButtonsOfScreensStillToComeSaySo) {
  EnterHome();
  // Gives the home a row, which the second half of the test needs to open the match page.
  Deliver(PlayersTurn("r1"));
  const QString soon = Text(Texts::Online_ComingSoon);
  for (const char* button :
       {"SettingBtn", "SocialBtn", "FriendsBtn", "MessagesBtn", "LeaderboardBtn"}) {
    Tap(button);
    Wait(0.5);
    EXPECT_EQ(DialogText(), soon) << button;
    Play("back");
    Wait(0.5);
  }
  OpenFirstRow();
  for (const char* button : {"ChatBtn", "AddFriendBtn", "OnReportBtnClick", "OpponentInfoBtn"}) {
    Tap(button);
    Wait(0.5);
    EXPECT_EQ(DialogText(), soon) << button;
    Play("back");
    Wait(0.5);
  }
  Play("back");
  WaitForMenu("OnlineMenu");
  // With an event, the same button said that the screen is still to come. Without one there is
  // nothing to rank, and the text differs.
  Online().OnlineInfo.active_events.clear();  // The event has ended meanwhile.
  Tap("LeaderboardBtn");
  Wait(0.5);
  EXPECT_EQ(DialogText(), Text(Texts::Online_NoLeaderboard));
}

TEST_F(LobbyTest, TheBackKeyLeavesTheOnlineModeForGood) {
  EnterHome();
  Deliver(Running("r1"));
  Play("back");
  WaitForMenu("MainMenu");
  // Leaving must empty the online state as well as close the screen, or old matches would be there
  // at the next entry.
  EXPECT_THAT(Online().CurrentMatches, IsEmpty());
  EXPECT_THAT(Online().OnlineInfo.active_events, IsEmpty());
}

TEST_F(LobbyTest, WithoutAnEventTheErrorLeavesTheOnlineMode) {
  Deliver(Running("r1"));
  // Empties the stored reply, so the start below reports success but has no event to show.
  Online().OnlineInfo = {};
  OnlineEntry::OnOnlineInitFinish(RoomCtrlResultEnum::Success, {});
  Wait(1);
  EXPECT_EQ(DialogText(), Text(Texts::AnErrorOccurred));
  // Confirming the error is what leaves the mode. The match delivered at the start must be gone
  // afterwards.
  Tap("OnOkClick");
  WaitForMenu("MainMenu");
  EXPECT_THAT(Online().CurrentMatches, IsEmpty());
}

TEST_F(LobbyTest, TheDriverReportsTheGemsTheHomeShows) {
  // Before the home is shown the driver reports 0, and so it does again after leaving, whatever
  // the profile held.
  EXPECT_EQ(Now().gems, 0);
  EnterHome();
  EXPECT_EQ(Now().gems, 40);
  Deliver(Running("r1"));
  // The finished match brings 15 gems, which the home adds to the 40 of the reply without being
  // opened again: 55.
  Deliver(Finished("r1", kMe, 15));
  Wait(0.2);
  EXPECT_EQ(Now().gems, 55);
  OnlineMenu::ExitOnline();
  WaitForMenu("MainMenu");
  EXPECT_EQ(Now().gems, 0);
}

}  // namespace
}  // namespace korvel
