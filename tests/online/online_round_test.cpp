#include <QQuickWindow>
#include <QRegularExpression>

#include "board/level/level_manager.h"
#include "board/view/ingame_animation_and_ui_controller.h"
#include "core/chrome/top_bar_handler.h"
#include "core/profile/storage_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/fa.h"
#include "core/text/format.h"
#include "core/time/utc_time_helper.h"
#include "engine/core/frame_clock.h"
#include "modes/steps/challenge_level_manager.h"
#include "modes/steps/step_board_view.h"
#include "online/online_test.h"
#include "online/rooms/room_service_controller.h"
#include "online/round/online_level_manager_new.h"
#include "online/round/online_round_view.h"
#include "online/round/victory_panel_online.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kRoom[] = "r1";
constexpr char kHints[] = "/game/accounts/hints";
constexpr int kHintPrice = 10;

class OnlineRoundTest : public OnlineTest {
 protected:
  OnlineRoundTest() {
    StartOnline();
    // In the match's room, as the match page leaves the player to play its round.
    rooms->connected = true;
    rooms->callbacks.connected_to_master();
    rooms->room = kRoom;
    Online().OnlineInfo.hint_price = kHintPrice;
    OnlineManager::SetGem(25, /*update_label=*/true, UpdateCurrencyEnum::Init);
  }

  // The second round of a match whose first round the player played, finding "ماه": it is left out
  // of this round's words, which are then four.
  static MatchInfo SecondRound() {
    MatchInfo match = Running(kRoom);
    match.players[0].state = PlayerMatchState::CanPlay;
    match.players[0].round_started = true;
    match.current_round_id = 1;
    match.rounds_logs = {{{{.round_score = 10, .id = "me", .found_words = {{"ماه", 1}}}}}};
    match.event_info.room_config.match_config.rounds_config = {{60, 2}, {45, 2}, {15, 1}};
    match.current_round_gameplay = {
        .first_shuffle = "رهمان",
        .rule = {.min_word_length = 3, .max_word_length = 4, .words_points = {{3, 10}, {4, 20}}},
        .words = {"نام", "ماه", "نامه", "مهر", "راه"},
        .main_word = "نامهر",
    };
    return match;
  }

  // The last round, of fifteen seconds.
  static MatchInfo LastRound() {
    MatchInfo match = SecondRound();
    match.current_round_id = 2;
    match.rounds_logs.push_back({});
    return match;
  }

  static OnlineLevelManagerNew& Round() { return *OnlineLevelManagerNew::Instance; }
  static OnlineRoundView& View() { return *Round().View(); }
  static VictoryPanelOnline& Panel() { return VictoryPanelOnline::Get(); }
  static double SecondsLeft() { return View().RoundTimer->SecondsLeft; }

  // The match as the room sends it, and its round on the board, past the round-number dialog
  // unless `keep_dialog`.
  void PlayRound(const MatchInfo& match, bool keep_dialog = false) {
    Deliver(match);
    ASSERT_TRUE(Round().PrepareRound(*Online().FindMatch(match.room_id)));
    WaitForMenu("MessageMenu");
    if (keep_dialog) return;
    Tap("OnOkClick");
    WaitUntil([&] { return CanTap("ShuffleChars") && CanTap("OnHintClick"); }, "the round");
  }

  std::vector<int> Raised() const {
    std::vector<int> codes;
    for (const FakeRoomClient::Raised& event : rooms->raised) codes.push_back(event.code);
    return codes;
  }
  // The round's result as the room got it.
  EventData<RoundResultLog> Result() const {
    for (const FakeRoomClient::Raised& event : rooms->raised) {
      if (event.code != room_event::kRoundResult) continue;
      if (auto result = FromJson<EventData<RoundResultLog>>(event.content)) return *result;
      ADD_FAILURE() << "unreadable result " << event.content.toStdString();
    }
    ADD_FAILURE() << "no round result";
    return {};
  }

  // The round's record as the store holds it now.
  static RoundResultLog Saved() {
    const auto log = FromJson<OnlineLogClass>(StorageManager::Load("onlg", QString()));
    const RoundResultLog* round =
        log ? log->GetRoundLog(kRoom, Round().RoundLog().round_id) : nullptr;
    return round ? *round : RoundResultLog{.round_id = -1};
  }
  static std::vector<QString> SavedWords() {
    std::vector<QString> words;
    for (const WordTimeLog& found : Saved().words) words.push_back(found.word);
    return words;
  }

  static QString Toast() {
    return Board().AnimationAnduiHandler->DuplicatedWordError->ErrorMessageLabel->Text();
  }
  static std::vector<QString> PanelRows() {
    std::vector<QString> rows;
    for (const QVariant& row : Panel().Rows()) {
      const QVariantMap cells = row.toMap();
      rows.push_back(QString("%1:%2:%3")
                         .arg(cells["letters"].toInt())
                         .arg(cells["count"].toInt())
                         .arg(cells["score"].toInt()));
    }
    return rows;
  }

  void AnswerHint(int count) {
    const OnlineHintResponse reply{.last_hint = count, .delivery_tag = count};
    StandIn().Answer(kHints, {200, ToJson(reply).toStdString()}, 1);
  }
};

TEST_F(OnlineRoundTest, WordsAreJudgedSavedAtOnceAndTheLastOneEndsTheRound) {
  QObject probe;
  QStringList told;
  Round().OnShowStartMessage.Add(&probe,
                                 [&](const QString& room_id) { told << "open " + room_id; });
  Round().OnCloseStartMessage.Add(&probe, [&] { told << "closed"; });
  Deliver(SecondRound());
  ASSERT_TRUE(Round().PrepareRound(*Online().FindMatch(kRoom)));
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), Fa::faConvert("دست دوم"));
  EXPECT_TRUE(View().RoundTimer->Running);  // The clock does not wait for the dialog.
  EXPECT_THAT(told, ElementsAre("open r1"));
  Tap("OnOkClick");
  WaitUntil([&] { return CanTap("ShuffleChars") && CanTap("OnHintClick"); }, "the round");
  EXPECT_THAT(told, ElementsAre("open r1", "closed"));
  EXPECT_EQ(Now().menu, "LevelManager");
  EXPECT_THAT(Board().Words().Labels(), ElementsAre("نام", "نامه", "مهر", "راه"));
  EXPECT_EQ(View().PointBarLabel->Text(), "0/4");
  EXPECT_EQ(View().HintCount->Text(), "2");
  EXPECT_EQ(View().HintPrice->Text(), "10");
  EXPECT_GE(SecondsLeft(), 42);
  EXPECT_LE(SecondsLeft(), 44);
  EXPECT_TRUE(Board().ExtraWordBtn->isVisible() == false);
  EXPECT_EQ(Saved().round_id, 1);  // The round is recorded as played from its start.
  Wait(1);
  Shot("online_round_start");

  // Found in the first round: already found, and not counted.
  Swipe("ماه");
  EXPECT_EQ(Toast(), Text(Texts::WordAlreadyFound));
  // Too short for the round.
  Swipe("ما");
  EXPECT_EQ(Toast(), Format(Text(Texts::DC_MakeWord), 3, 4));
  EXPECT_THAT(Round().RoundLog().words, IsEmpty());

  const auto before = static_cast<std::int64_t>(UtcTimeHelper::UtcTimestamp());
  Swipe("مهر");
  ASSERT_THAT(SavedWords(), ElementsAre("مهر"));  // In the store before anything else happens.
  EXPECT_THAT(Saved().word_ids, ElementsAre(2));
  EXPECT_GE(Saved().words[0].time, before);
  EXPECT_LE(Saved().words[0].time, before + 1);
  EXPECT_EQ(View().PointBarLabel->Text(), "1/4");
  Swipe("مهر");  // Again: a duplicate, counted once.
  EXPECT_EQ(Toast(), Text(Texts::WordAlreadyFound));
  EXPECT_THAT(SavedWords(), ElementsAre("مهر"));
  Wait(1);
  Shot("online_round");

  Swipe("نام");
  Swipe("راه");
  EXPECT_EQ(View().PointBarLabel->Text(), "3/4");
  EXPECT_THAT(Raised(), IsEmpty());
  const int left = static_cast<int>(SecondsLeft());
  Swipe("نامه");

  // At once, with time left.
  EXPECT_TRUE(Round().RoundEnded);
  EXPECT_THAT(Raised(), ElementsAre(room_event::kRoundResult));
  const EventData<RoundResultLog> result = Result();
  EXPECT_EQ(result.RoomId, kRoom);
  EXPECT_EQ(result.EventCode, room_event::kRoundResult);
  EXPECT_THAT(result.Data.word_ids, ElementsAre(2, 0, 3, 1));
  ASSERT_EQ(result.Data.words.size(), 4U);
  EXPECT_EQ(result.Data.words[3].word, "نامه");
  EXPECT_EQ(result.Data.round_id, 1);
  EXPECT_FALSE(result.Data.time_out);
  EXPECT_TRUE(result.Data.state == "inLvl_" + QString::number(left) ||
              result.Data.state == "inLvl_" + QString::number(left - 1))
      << result.Data.state.toStdString() << " with " << left << " left";
  EXPECT_EQ(Saved().state, result.Data.state);

  WaitForMenu("VictoryPanelOnline");
  EXPECT_EQ(Panel().Title->Text(), Text(Texts::Online_EndMenu_Great));
  EXPECT_TRUE(Panel().WinParticle->IsPlaying());
  EXPECT_THAT(PanelRows(), ElementsAre("3:3:30", "4:1:20", "5:0:0", "6:0:0", "7:0:0"));
  EXPECT_EQ(Panel().TotalScore->Text(), "50");
  EXPECT_EQ(Panel().TotalScore->property("color").value<QColor>(), QColor(0, 255, 255));
  Wait(1);
  Shot("online_round_panel");

  // Nothing more is judged, and the clock has stopped.
  const double stopped = SecondsLeft();
  Wait(2);
  EXPECT_EQ(SecondsLeft(), stopped);
  EXPECT_TRUE(Board().IsFinished());

  // The panel's back key leads to the online home.
  Play("back");
  WaitForMenu("OnlineMenu");
}

TEST_F(OnlineRoundTest, TheClockPulsesInItsLastSecondsAndEndsARoundWithoutWords) {
  PlayRound(LastRound(), /*keep_dialog=*/true);
  EXPECT_EQ(DialogText(), Fa::faConvert("دست سوم"));
  EXPECT_EQ(View().HintCount->Text(), "1");
  Wait(3);
  EXPECT_EQ(View().Pulses(), 0);

  // From ten seconds left on, every 0.76 seconds, with a tick.
  WaitUntil([&] { return View().Pulses() == 1; }, "the pulse");
  EXPECT_EQ(SecondsLeft(), 10);
  Wait(0.17);
  Shot("online_round_clock_pulse");
  EXPECT_GT(View().ClockIcon->scale(), 1.05);
  Wait(0.33);
  EXPECT_TRUE(SoundManager::Instance->EnvSound.Clip().endsWith("/Score.ogg"));
  Wait(3.2);
  EXPECT_EQ(View().Pulses(), 5);
  Shot("online_round_last_seconds");

  // The round-number dialog is still open: the time-out closes it.
  WaitForMenu("VictoryPanelOnline");
  EXPECT_GE(View().Pulses(), 13);  // Those of the last ten seconds and the one that shows none.
  EXPECT_LE(View().Pulses(), 15);
  EXPECT_EQ(View().ClockIcon->scale(), 1);
  EXPECT_EQ(Result().Data.state, "inLvl_0");
  EXPECT_THAT(Result().Data.words, IsEmpty());
  EXPECT_EQ(Panel().Title->Text(), Text(Texts::Online_EndMenu_Timeout));
  EXPECT_FALSE(Panel().WinParticle->IsPlaying());
  EXPECT_THAT(PanelRows(), ElementsAre("3:0:0", "4:0:0", "5:0:0", "6:0:0", "7:0:0"));
  EXPECT_EQ(Panel().TotalScore->Text(), "0");
  EXPECT_EQ(Panel().TotalScore->property("color").value<QColor>(), QColor(255, 0, 0));
  Wait(1);
  Shot("online_round_timeout");
}

// The server ends the round at its deadline whatever the phone does, so time away counts too.
TEST_F(OnlineRoundTest, TheClockCountsTimeAwayAsTheServersDeadlineDoes) {
  PlayRound(SecondRound());
  const double before = SecondsLeft();
  ASSERT_GT(before, 20);
  // Eight seconds of real time, each way. Minimising, which pauses too, is played with the room.
  const struct {
    const char* name;
    std::function<void()> away;
  } ways[] = {
      {"paused",
       [&] {
         driver->SetPaused(true);
         Wait(8);
         driver->SetPaused(false);
       }},
      // A frame that took that long, and no pause to tell of it.
      {"stalled", [&] { Runtime::Get().Clock().Skip(8); }},
  };
  double left = before;
  for (const auto& [name, away] : ways) {
    SCOPED_TRACE(name);
    away();
    Wait(1.1);
    EXPECT_NEAR(SecondsLeft(), left - 9.1, 1.1);
    left = SecondsLeft();
  }
  // Away past the deadline: the round is over when the player comes back.
  driver->SetPaused(true);
  Wait(left + 2);
  driver->SetPaused(false);
  WaitForMenu("VictoryPanelOnline");
  EXPECT_TRUE(Result().Data.time_out || Result().Data.state == "inLvl_0");
}

TEST_F(OnlineRoundTest, HintsCostGemsUpToTheRoundsLimit) {
  StandIn().RecordRequests();
  PlayRound(SecondRound());
  const int hints_before = Log().LocalOnlineHintId;

  AnswerHint(hints_before + 1);
  Tap("OnHintClick");
  EXPECT_EQ(Gems(), 15);
  EXPECT_EQ(View().HintCount->Text(), "1");
  EXPECT_THAT(Raised(), ElementsAre(room_event::kHint));
  ASSERT_EQ(Saved().hint_log.size(), 1U);
  EXPECT_EQ(Saved().hint_log[0].WordId, 0);
  EXPECT_EQ(Saved().hint_log[0].Depth, 0);
  EXPECT_EQ(Saved().hint_log[0].Word, "نام");
  EXPECT_EQ(Saved().hints_count, 1);
  EXPECT_EQ(Log().GetHintCacheCount(kRoom), 1);
  EXPECT_EQ(Log().LocalOnlineHintId, hints_before + 1);
  WaitForRequests();

  AnswerHint(hints_before + 2);
  Tap("OnHintClick");
  EXPECT_EQ(Gems(), 5);
  EXPECT_EQ(View().HintCount->Text(), "0");
  EXPECT_EQ(View().HintCount->property("color").value<QColor>(), QColor(255, 0, 0));
  ASSERT_EQ(Saved().hint_log.size(), 1U);
  EXPECT_EQ(Saved().hint_log[0].Depth, 1);
  EXPECT_EQ(Log().GetHintCacheCount(kRoom), 2);
  WaitForRequests();
  EXPECT_EQ(StandIn().Requests(kHints).size(), 2U);
  EXPECT_EQ(Online().OnlineInfo.last_hint, hints_before + 2);
  Wait(1);
  Shot("online_round_hints");

  struct Case {
    const char* name;
    int gems;
    Texts dialog;
  };
  for (const Case& c : {Case{"short of gems", 5, Texts::Online_NotEnoughGem},
                        Case{"at the limit", 100, Texts::Online_AllHintsUsed}}) {
    OnlineManager::SetGem(c.gems, true, UpdateCurrencyEnum::Init);
    Tap("OnHintClick");
    EXPECT_EQ(DialogText(), Text(c.dialog)) << c.name;
    EXPECT_EQ(Gems(), c.gems) << c.name;
    EXPECT_EQ(Saved().hints_count, 2) << c.name;
    EXPECT_THAT(Raised(), ElementsAre(room_event::kHint, room_event::kHint)) << c.name;
    Tap("OnOkClick");
    if (c.dialog == Texts::Online_NotEnoughGem) {
      // Its OK opens the gem shop, and the round goes on behind it.
      WaitForMenu("ShopMenu");
      Play("wait 1; back; wait 1");
    }
    WaitForMenu("LevelManager");
  }
  EXPECT_EQ(StandIn().Requests(kHints).size(), 2U);
}

TEST_F(OnlineRoundTest, TheBackKeyEndsTheRoundOnceThePlayerIsSure) {
  PlayRound(SecondRound());
  Swipe("راه");
  Play("back");
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), Text(Texts::Online_SureToEndRound));
  Tap("OnCancelClick");
  WaitForMenu("LevelManager");
  EXPECT_FALSE(Round().RoundEnded);
  EXPECT_TRUE(View().RoundTimer->Running);

  Play("back");
  WaitForMenu("MessageMenu");
  const int left = static_cast<int>(SecondsLeft());
  Tap("OnOkClick");
  WaitForMenu("VictoryPanelOnline");
  const QString state = Result().Data.state;
  EXPECT_TRUE(state == "inLvl_" + QString::number(left) ||
              state == "inLvl_" + QString::number(left - 1))
      << state.toStdString() << " with " << left << " left";
  EXPECT_THAT(Raised(), ElementsAre(room_event::kRoundResult));
  EXPECT_EQ(Panel().Title->Text(), Text(Texts::Online_EndMenu_EndByUser));
  EXPECT_EQ(Panel().TotalScore->Text(), "10");

  // Nothing ends it a second time: neither the clock nor the last word.
  Round().EndRound(EndRoundMode::FoundWords);
  Wait(50);
  EXPECT_THAT(Raised(), ElementsAre(room_event::kRoundResult));
  EXPECT_EQ(Result().Data.state, state);
  EXPECT_EQ(Panel().Title->Text(), Text(Texts::Online_EndMenu_EndByUser));
}

TEST_F(OnlineRoundTest, TheLeaveButtonEndsTheRoundAsTheBackKeyDoes) {
  PlayRound(SecondRound());
  Tap("MakeSureExitDuringGame");
  Tap("AbandonBtn");
  WaitForMenu("VictoryPanelOnline");
  EXPECT_EQ(Panel().Title->Text(), Text(Texts::Online_EndMenu_EndByUser));
  EXPECT_THAT(Raised(), ElementsAre(room_event::kRoundResult));
  // Behind the panel the round's buttons and the top bar take no more taps.
  EXPECT_FALSE(View().HintButton->IsInteractable());
  EXPECT_FALSE(Board().AnimationAnduiHandler->ShuffleBtn->IsInteractable());
  EXPECT_FALSE(TopBarHandler::Instance->SettingBtn->IsInteractable());
  // The panel's back key closes it on the way to the online home.
  Play("back");
  WaitUntil([&] { return !VictoryPanelOnline::Instance->IsActive(); }, "the panel to close");
}

TEST_F(OnlineRoundTest, AnEndWhileDisconnectedWaitsForTheRejoinAndSendsAfterIt) {
  PlayRound(SecondRound());
  RoomServiceController& controller = *RoomServiceController::Instance;
  rooms->room.reset();
  rooms->ReportDisconnected();
  StandIn().Answer("/game/init", {500}, 1);
  Swipe("راه");
  Play("back");
  WaitForMenu("MessageMenu");
  const int left = static_cast<int>(SecondsLeft());
  Tap("OnOkClick");
  Wait(0.5);
  EXPECT_TRUE(Round().RoundEnded);
  EXPECT_TRUE(controller.Rejoining());
  EXPECT_THAT(Raised(), IsEmpty());
  // The record waits in the online log, for the online state to send.
  EXPECT_THAT(SavedWords(), ElementsAre("راه"));
  EXPECT_EQ(Saved().state, "");

  // The game server fails the start: nothing is sent, and the player is asked.
  WaitUntil([&] { return !controller.Rejoining(); }, "the rejoin");
  WaitForMenu("MessageMenu");
  EXPECT_TRUE(DialogText().startsWith(Text(Texts::AnErrorOccurred))) << DialogText().toStdString();
  EXPECT_THAT(Raised(), IsEmpty());

  // Again, and this time the start and the room's rejoin succeed.
  OnlineInitModel reply;
  reply.utc_timestamp = 1.9e9;
  reply.room_service = {.master_server_address = "127.0.0.1:6001", .plugin_name = "duel"};
  reply.cur_rooms = {{.RoomId = kRoom}};
  reply.online_profile.gem = 20;
  reply.last_hint = Log().LocalOnlineHintId;
  StandIn().Answer("/game/init", {200, ToJson(reply).toStdString()});
  Tap("OnOkClick");
  WaitUntil([&] { return controller.CurrentProcess() == room_session::Process::Init; },
            "the start");
  WaitForRequests();
  rooms->connected = true;
  rooms->callbacks.connected_to_master();
  rooms->room = kRoom;
  rooms->callbacks.joined_room(kRoom);
  WaitForMenu("VictoryPanelOnline");
  EXPECT_THAT(Raised(), ElementsAre(room_event::kRoundResult));
  const EventData<RoundResultLog> result = Result();
  EXPECT_EQ(result.RoomId, kRoom);
  EXPECT_EQ(result.Data.words.size(), 1U);
  EXPECT_TRUE(result.Data.state == "inLvl_" + QString::number(left) ||
              result.Data.state == "inLvl_" + QString::number(left - 1))
      << result.Data.state.toStdString() << " with " << left << " left";
  EXPECT_EQ(Panel().Title->Text(), Text(Texts::Online_EndMenu_EndByUser));
}

TEST_F(OnlineRoundTest, ARoundWhoseResultCannotBeSentLetsThePlayerLeave) {
  PlayRound(SecondRound());
  rooms->room.reset();
  rooms->ReportDisconnected();
  StandIn().Answer("/game/init", {500}, 1);
  Play("back");
  WaitForMenu("MessageMenu");
  Tap("OnOkClick");
  WaitUntil([] { return !RoomServiceController::Instance->Rejoining(); }, "the rejoin");
  WaitForMenu("MessageMenu");
  // Giving up on the room leaves the online mode; the round waits in the log for the next start.
  Tap("OnCancelClick");
  WaitForMenu("MainMenu");
  EXPECT_THAT(Raised(), IsEmpty());
  EXPECT_EQ(Saved().round_id, 1);
}

TEST_F(OnlineRoundTest, ARoundLeftHalfPlayedComesBackWithItsWordsAndHints) {
  PlayRound(SecondRound());
  AnswerHint(Log().LocalOnlineHintId + 1);
  Tap("OnHintClick");
  Swipe("راه");
  ASSERT_THAT(SavedWords(), ElementsAre("راه"));

  // The game ends without another write; the next run finds the round as it was.
  Stop();
  Start();
  CurrentProfile().NewOnline._id = kMe;
  rooms->connected = true;
  rooms->callbacks.connected_to_master();
  const RoundResultLog* kept = Log().GetRoundLog(kRoom, 1);
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->words.size(), 1U);
  EXPECT_EQ(kept->words[0].word, "راه");
  EXPECT_EQ(kept->hints_count, 1);

  PlayRound(SecondRound());
  EXPECT_EQ(View().PointBarLabel->Text(), "1/4");
  EXPECT_EQ(View().HintCount->Text(), "1");
  EXPECT_THAT(Board().Words().FoundAnswers(), ElementsAre("راه"));
  Swipe("راه");
  EXPECT_EQ(Toast(), Text(Texts::WordAlreadyFound));
  Swipe("نامه");
  EXPECT_THAT(SavedWords(), ElementsAre("راه", "نامه"));
  EXPECT_EQ(View().PointBarLabel->Text(), "2/4");
}

TEST_F(OnlineRoundTest, AMatchWithoutTheRoundsConfigurationStartsNoRound) {
  AllowWarning("lacks what its round");
  MatchInfo match = SecondRound();
  match.event_info.room_config.match_config.rounds_config.resize(1);
  Deliver(match);
  const QString before = Now().menu;
  EXPECT_FALSE(Round().PrepareRound(*Online().FindMatch(kRoom)));
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), Text(Texts::AnErrorOccurred));
  EXPECT_FALSE(Round().IsOnlineGame);
  EXPECT_FALSE(Log().GetRoomLog(kRoom));
  Tap("OnOkClick");
  WaitForMenu(before);
}

const StepLegend* Legend(const QQuickItem* item) {
  if (const auto* legend = qobject_cast<const StepLegend*>(item)) return legend;
  for (const QQuickItem* part : item->childItems()) {
    if (const StepLegend* legend = Legend(part)) return legend;
  }
  return nullptr;
}

// Each row of the legend shows its tiles beside its points, inside the legend, however long the
// round's words may be.
TEST_F(OnlineRoundTest, TheLegendShowsEachLengthBesideItsPoints) {
  PlayRound(SecondRound(), /*keep_dialog=*/true);
  const PointsTable points = {{3, 20}, {4, 25}, {5, 35}, {6, 55}, {7, 75}, {8, 95}, {9, 115}};
  const struct { int shortest, longest; } rules[] = {{3, 4}, {3, 7}, {6, 9}};
  for (const auto& rule : rules) {
    SCOPED_TRACE(testing::Message() << rule.shortest << " to " << rule.longest << " letters");
    ChallengeLevelManager::Instance->ShowLegend(rule.longest, rule.shortest, points);
    Wait(1);  // The legend settles in.
    const QQuickItem* legend = Legend(Board().window()->contentItem());
    ASSERT_TRUE(legend);
    const QRectF inside = legend->mapRectToScene(legend->boundingRect());
    int rows = 0;
    const std::function<void(const QQuickItem*)> look = [&](const QQuickItem* item) {
      const QList<QQuickItem*> parts = item->childItems();
      const auto of_kind = [&](const char* kind) {
        return std::ranges::find_if(parts, [kind](const QQuickItem* part) {
          return QString(part->metaObject()->className()).startsWith(kind);
        });
      };
      const auto tiles = of_kind("QQuickRow"), badge = of_kind("Badge");
      if (tiles == parts.end() || badge == parts.end()) {
        for (const QQuickItem* part : parts) look(part);
        return;
      }
      ++rows;
      const QRectF drawn = (*tiles)->mapRectToScene((*tiles)->childrenRect());
      const QRectF label = (*badge)->mapRectToScene((*badge)->boundingRect());
      EXPECT_GE(drawn.left(), label.right()) << "row " << rows;
      EXPECT_TRUE(inside.contains(drawn) && inside.contains(label)) << "row " << rows;
    };
    look(legend);
    EXPECT_EQ(rows, std::min(rule.longest - rule.shortest + 1, 4));
  }
  Tap("OnOkClick");
  Wait(0.5);
  Shot("online_round_legend");
}

}  // namespace
}  // namespace korvel
