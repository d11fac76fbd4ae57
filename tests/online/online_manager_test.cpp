/*
 * Drives OnlineManager through start replies, match updates and slot spends, and checks the state
 * it leaves. A start runs Init_OnRestInitRecive, then Init_OnRoomsInfoRecive and
 * Init_OnSocketConnectingFinishSuccess. Updates come in through Deliver, and one that ends a match
 * takes it out of the running matches and settles its booking, statistics and prize. Some tests
 * also read the saved "onlg" text to see that the log was stored. The fixture records the
 * manager's events, so that tests can compare their order and number.
 */
#include "core/profile/storage_manager.h"
#include "online/online_test.h"
#include "online/round/online_level_manager_new.h"
#include "support/reports.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class OnlineManagerTest : public OnlineTest {
 protected:
  OnlineManagerTest() {
    StartOnline();
    AllowWarning("OnUpdateMatchIns rejected");
    Online().OnUpdateMatch.Add(
        &probe_, [this](const auto& match, const auto& finished, const QString& room_id) {
          updates_ << (match ? "match " : finished ? "finished " : "none ") + room_id;
        });
    Online().OnGemChanged.Add(&probe_, [this](int gems) { gem_labels_.push_back(gems); });
    Online().OnMatchReady.Add(&probe_, [this](const QString& room_id) { ready_ << room_id; });
  }

  // The start's first step, with the reply's counters taken into their safe fields.
  static void Init(OnlineInitModel reply) {
    reply.online_profile.SecureCounters();
    Online().Init_OnRestInitRecive(std::move(reply));
  }
  // The rooms go into the reply by id alone; their matches have to be delivered or replayed before
  // they count as running.
  static OnlineInitModel Reply(int gems, std::vector<QString> cur_rooms = {}) {
    OnlineInitModel reply;
    reply.online_profile.gem = gems;
    for (const QString& room_id : cur_rooms) reply.cur_rooms.push_back({.RoomId = room_id});
    return reply;
  }
  static const OnlineProfile& Profile() { return Online().OnlineInfo.online_profile; }

  QObject probe_;
  QStringList updates_;
  std::vector<int> gem_labels_;
  QStringList ready_;
};

TEST_F(OnlineManagerTest, UpdatesOfARoomApplyInRaiseIdOrder) {
  struct Case {
    int stored;
    int incoming;
    bool applied;
  };
  // An update older than the stored one is refused and an equal one is taken. An incoming 0 is
  // exempt from the order, so 7 then 0 applies although 0 is lower.
  for (const Case c : {Case{7, 5, false}, {7, 7, true}, {7, 9, true}, {7, 0, true}, {0, 3, true}}) {
    SCOPED_TRACE(testing::Message() << c.stored << " then " << c.incoming);
    Online().CurrentMatches.clear();
    updates_.clear();
    Deliver(Running("r1", c.stored));
    MatchInfo next = Running("r1", c.incoming);
    // The round id marks the second update: the stored match reads 1 afterwards if that update was
    // applied and 0 if not.
    next.current_round_id = 1;
    Deliver(next);
    EXPECT_EQ(Online().FindMatch("r1")->current_round_id, c.applied ? 1 : 0);
    EXPECT_EQ(updates_.size(), c.applied ? 2 : 1);
    EXPECT_EQ(Online().CurrentMatches.size(), 1U);
  }
}

TEST_F(OnlineManagerTest, TheLatestUpdatedMatchComesFirst) {
  // An update moves its match to the front: the three deliveries give r3, r2, r1, and the new r1
  // then makes r1, r3, r2.
  for (const char* room_id : {"r1", "r2", "r3"}) Deliver(Running(room_id, 4));
  Deliver(Running("r1", 5));
  EXPECT_THAT(RunningRooms(), ElementsAre("r1", "r3", "r2"));
  EXPECT_EQ(Online().GetRoomsIds(), "'r1','r3','r2'");
  // A lookup is a copy: the update after it does not change it.
  const std::optional<MatchInfo> seen = Online().GetMatchInfo("r2");
  MatchInfo moved = Running("r2", 6);
  moved.current_round_id = 2;
  Deliver(moved);
  EXPECT_EQ(seen->current_round_id, 0);
  EXPECT_EQ(Online().GetMatchInfo("r2")->current_round_id, 2);
  EXPECT_FALSE(Online().GetMatchInfo("r4"));
}

TEST_F(OnlineManagerTest, AFinishedMatchIsBookedOnceAndPaysItsPrizeOnce) {
  Init(Reply(30, {"r1"}));
  EXPECT_EQ(Gems(), 30);
  Log().Rooms = {{.RoomId = "r1"}, {.RoomId = "r2"}};
  Deliver(Running("r1"));
  MatchInfo finished = Finished("r1", kMe, 15);
  // The player's words have 2, 3, 4, 7 and more than 7 letters. Those of 3, 4 and 7 add one each
  // to w3, w4 and w7, and the shortest and the longest are not counted. The opponent's
  // three-letter word would make w3 two if it were counted as well.
  finished.rounds_logs = {{{{.id = kMe, .found_words = {{"سگ"}, {"سنگ"}, {"کتاب"}}}}},
                          {{{.id = kMe, .found_words = {{"بادبادک"}, {"دوچرخه‌ها"}}},
                            {.id = "op", .found_words = {{"گل"}, {"نان"}}}}}};
  updates_.clear();
  Deliver(finished);
  // The repeat raises another update but changes nothing else: one booking, one win, and 30 + 15 =
  // 45 gems, not 60.
  Deliver(finished);

  EXPECT_THAT(RunningRooms(), IsEmpty());
  ASSERT_EQ(Online().OnlineInfo.finished_matches.size(), 1U);
  const FinishedMatchInfo& booked = Online().OnlineInfo.finished_matches[0];
  EXPECT_EQ(booked.opponent_nickname, "سارا");
  EXPECT_EQ(booked.opponent_id, "op");
  EXPECT_TRUE(booked.extra_info_exist);
  EXPECT_EQ(Profile().win_games, 1);
  EXPECT_EQ(Profile().all_games, 1);
  const GameStats& words = Profile().game_stats;
  EXPECT_EQ(std::tuple(words.w3, words.w4, words.w5, words.w6, words.w7),
            std::tuple(1, 1, 0, 0, 1));
  EXPECT_EQ(Gems(), 45);
  EXPECT_THAT(gem_labels_, ElementsAre(30, 45));
  EXPECT_EQ(Profile().xp, 40);
  EXPECT_EQ(Profile().Level.GetValue(), 2);
  // The log entry of r1 goes, in memory and in the saved text, while r2 stays.
  EXPECT_EQ(Log().Rooms.size(), 1U);
  EXPECT_FALSE(StorageManager::Load("onlg", QString()).contains(R"("RoomId":"r1")"));
  EXPECT_THAT(updates_, ElementsAre("match r1", "match r1"));
  EXPECT_EQ(rooms->properties.at("level").toInt(), 2);

  // A new start may pay again; the server books each prize once.
  Init(Reply(0));
  Deliver(finished);
  EXPECT_EQ(Gems(), 15);
}

TEST_F(OnlineManagerTest, AMatchTheServerListsItselfOrTheTutorialCountsNoStatistics) {
  Online().LearnRoomId = "learn";
  Init(Reply(0));
  MatchInfo listed = Finished("r1", kMe, 5);
  // With this state the match is neither booked nor counted here, yet its prize of 5 is paid. The
  // tutorial's match is booked but not counted, and its 7 brings the gems to 12.
  listed.match_result.match_log_state = 1;
  Deliver(listed);
  Deliver(Finished("learn", kMe, 7));
  EXPECT_EQ(Profile().all_games, 0);
  EXPECT_EQ(Gems(), 12);
  ASSERT_EQ(Online().OnlineInfo.finished_matches.size(), 1U);
  EXPECT_EQ(Online().OnlineInfo.finished_matches[0].room_id, "learn");
}

TEST_F(OnlineManagerTest, AMatchCountsAsWonLostOrDrawnAndAVoidedOneAsNeither) {
  struct Case {
    const char* name;
    const char* winner;
    bool spoiled;
    std::array<int, 4> games;  // Won, lost, drawn, all.
  };
  const Case cases[] = {
      {"won", kMe, false, {1, 0, 0, 1}},
      {"lost", "op", false, {0, 1, 0, 1}},
      {"drawn", "", false, {0, 0, 1, 1}},
      {"voided", "", true, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // A new reply per case sets the counters back to zero and lets r1 be counted again.
    Init(Reply(0));
    MatchInfo match = Finished("r1", c.winner);
    // A voided match is still booked with both flags, but it adds to none of the four counters,
    // all_games included.
    match.match_result.match_spoiled = c.spoiled;
    match.match_result.is_surrender = c.spoiled;
    Deliver(match);
    const OnlineProfile& p = Profile();
    EXPECT_EQ((std::array{p.win_games, p.lose_games, p.draw_games, p.all_games}), c.games)
        << c.name;
    const FinishedMatchInfo& booked = Online().OnlineInfo.finished_matches.at(0);
    EXPECT_EQ(booked.match_spoiled, c.spoiled) << c.name;
    EXPECT_EQ(booked.is_surrender, c.spoiled) << c.name;
  }
}

TEST_F(OnlineManagerTest, AMatchThatEndedBeforeItsOpponentCameHasNone) {
  Init(Reply(0));
  MatchInfo match = Finished("r1", "");
  match.waiting_mode = true;
  // The last entry is the opponent. Without it the booked avatar falls back to "0", and the id and
  // nickname to empty strings.
  match.players.pop_back();
  Deliver(match);
  const FinishedMatchInfo& booked = Online().OnlineInfo.finished_matches.at(0);
  EXPECT_EQ(booked.opponent_avatar, "0");
  EXPECT_EQ(booked.opponent_id, "");
  EXPECT_EQ(booked.opponent_nickname, "");  // Shown as unknown.
}

TEST_F(OnlineManagerTest, StatisticsWithoutAnInitReplyAreReportedNotCounted) {
  TakeReports();
  // No Init ran before this call, so the counter must stay at zero and a single report must name
  // the method.
  Online().UpdateProfileStats(Finished("r1", kMe), false);
  EXPECT_EQ(Profile().all_games, 0);
  const QStringList reports = TakeReports();
  ASSERT_EQ(reports.size(), 1);
  EXPECT_THAT(reports[0].toStdString(), HasSubstr("UpdateProfileStats"));
  EXPECT_THAT(reports[0].toStdString(), HasSubstr("nULL"));
}

TEST_F(OnlineManagerTest, HintAndSlotCachesStayWhileTheirRoomRuns) {
  Init(Reply(0, {"listed"}));
  // "made" was found after the init reply; "gone" is neither listed nor running.
  Deliver(Running("made"));
  Deliver(Running("over"));
  // The caches are filled after the running updates, so what goes missing below is removed by the
  // finished update. "listed" stays through cur_rooms and "made" through its running match, while
  // "over" has just ended.
  for (const char* room_id : {"listed", "made", "over", "gone"}) {
    Log().HintCache.push_back({.RoomId = room_id});
    Log().SlotCache.push_back(room_id);
  }
  Deliver(Finished("over", "op"));
  std::vector<QString> hinted;
  for (const HintCacheModel& hint : Log().HintCache) hinted.push_back(hint.RoomId);
  EXPECT_THAT(hinted, ElementsAre("listed", "made"));
  EXPECT_THAT(Log().SlotCache, ElementsAre("listed", "made"));
  EXPECT_TRUE(StorageManager::Load("onlg", QString()).contains(R"("SlotCache":["listed","made"])"));
}

TEST_F(OnlineManagerTest, GemsAreSetGivenOrTakenButNeverBelowZero) {
  struct Case {
    int count;
    int value;
    UpdateCurrencyEnum type;
    bool label;
    int after;
  };
  // A Take stops at 0: 30 - 50 gives 0 and not -20. Init replaces the count, so 7 is not added to
  // 30. Without the label flag the count changes but OnGemChanged is not raised.
  const Case cases[] = {
      {30, 50, UpdateCurrencyEnum::Take, false, 0},
      {30, 20, UpdateCurrencyEnum::Give, true, 50},
      {30, 7, UpdateCurrencyEnum::Init, true, 7},
      {30, 30, UpdateCurrencyEnum::Take, true, 0},
  };
  for (const Case& c : cases) {
    OnlineManager::SetGem(c.count, false, UpdateCurrencyEnum::Init);
    gem_labels_.clear();
    OnlineManager::SetGem(c.value, c.label, c.type);
    EXPECT_EQ(Gems(), c.after);
    EXPECT_EQ(gem_labels_, c.label ? std::vector{c.after} : std::vector<int>{});
  }
}

TEST_F(OnlineManagerTest, ARoundThePlayerPlayedButTheServerStillAwaitsIsSentAgain) {
  Log().Rooms = {{.RoomId = "r1", .RoundsLog = {{.words = {{"سگ"}}, .round_id = 1}}}};
  struct Case {
    const char* name;
    PlayerMatchState state;
    int round;
    const char* playing;
    bool sent;
  };
  // A resend needs three things at once: the server's round is the logged round 1, the player's
  // state is WaitForResult or CanPlay, and the room is not the one being played. The last three
  // rows break one of them each.
  const Case cases[] = {
      {"waits for the result", PlayerMatchState::WaitForResult, 1, "", true},
      {"may play", PlayerMatchState::CanPlay, 1, "", true},
      {"opponent's turn", PlayerMatchState::CanNotPlay, 1, "", false},
      {"another round", PlayerMatchState::WaitForResult, 0, "", false},
      {"being played", PlayerMatchState::WaitForResult, 1, "r1", false},
  };
  for (const Case& c : cases) {
    rooms->raised.clear();
    // Lets the same match be delivered as new in each row. The room log is not reset, so the
    // second row shows that a round sent before is sent again while the server still awaits it.
    Online().CurrentMatches.clear();
    OnlineLevelManagerNew::Instance->RoomId = c.playing;
    MatchInfo match = Running("r1");
    match.players[0].state = c.state;
    match.current_round_id = c.round;
    Deliver(match);
    ASSERT_EQ(rooms->raised.size(), c.sent ? 1U : 0U) << c.name;
    if (!c.sent) continue;
    // The logged words travel in the event, and the state set for the resend is also written to
    // the saved log.
    const auto resent = FromJson<EventData<RoundResultLog>>(rooms->raised[0].content);
    EXPECT_EQ(resent->EventCode, 42) << c.name;
    EXPECT_EQ(resent->RoomId, "r1") << c.name;
    EXPECT_EQ(resent->Data.state, "bg_1") << c.name;
    EXPECT_EQ(resent->Data.words.at(0).word, "سگ") << c.name;
  }
  EXPECT_TRUE(StorageManager::Load("onlg", QString()).contains(R"("state":"bg_1")"));
}

TEST_F(OnlineManagerTest, TheStartKeepsTheTutorialAndReplaysTheStoredRooms) {
  Online().LearnRoomId = "learn";
  Init(Reply(0));
  // The tutorial room ends up both finished and running, and "old" is running. Init has to keep
  // the first two and drop the last.
  Deliver(Running("learn"));
  Deliver(Running("old"));
  Deliver(Finished("learn", kMe));
  Deliver(Running("learn"));
  OnlineInitModel reply = Reply(0, {"a", "b"});
  reply.finished_matches = {{.room_id = "f1"}};
  Init(reply);
  EXPECT_THAT(RunningRooms(), ElementsAre("learn"));
  ASSERT_EQ(Online().OnlineInfo.finished_matches.size(), 2U);
  EXPECT_EQ(Online().OnlineInfo.finished_matches[1].room_id, "learn");

  // Room a has no stored data, so the replay raises an update for b alone and a does not become a
  // running match.
  RoomsBackups backups{{{.RoomId = "a"}, {.RoomId = "b", .Data = Room{{{Running("b", 3)}}}}}};
  updates_.clear();
  Online().Init_OnRoomsInfoRecive(backups);
  EXPECT_THAT(RunningRooms(), ElementsAre("b", "learn"));
  EXPECT_THAT(updates_, ElementsAre("match b"));

  Log().Rooms = {{.RoomId = "a"}, {.RoomId = "learn"}, {.RoomId = "old"}, {.RoomId = "b"}};
  Online().LastPlayedRoomId = "old";
  updates_.clear();
  // The last step of the start prunes the room log: a and b are listed in cur_rooms and learn is
  // the running tutorial, but old is neither and goes. It also announces the last played room as
  // finished, followed by the finished matches in their order.
  Online().Init_OnSocketConnectingFinishSuccess();
  std::vector<QString> logged;
  for (const OnlineClientRoomLog& room : Log().Rooms) logged.push_back(room.RoomId);
  EXPECT_THAT(logged, ElementsAre("a", "learn", "b"));
  EXPECT_THAT(updates_, ElementsAre("finished old", "finished f1", "finished learn"));
}

TEST_F(OnlineManagerTest, ChatLinesJoinTheirRunningMatch) {
  Deliver(Running("r1"));
  const auto chat = [&](const QString& room_id, const QString& text) {
    rooms->Deliver(room_event::kChat, ToJson(EventData<MatchInfo::MessageClass>(
                                          {.room_id = room_id, .message = text}, 44)));
  };
  chat("r1", "سلام");
  // No match of r9 is running, so its line must not land in r1.
  chat("r9", "کجایی");
  ASSERT_EQ(Online().FindMatch("r1")->chats.size(), 1U);
  EXPECT_EQ(Online().FindMatch("r1")->chats[0].message, "سلام");
}

TEST_F(OnlineManagerTest, OnlyAnExpiredVersionOrAMissingArgumentEndsTheSession) {
  Init(Reply(5, {"r1"}));
  Deliver(Running("r1"));
  Online().OnKickFinish(KickReasonEnum::WrongRoom);
  EXPECT_EQ(RunningRooms().size(), 1U);
  // WrongRoom left the matches alone; this reason clears the running matches, the listed rooms and
  // the gems.
  Online().OnKickFinish(KickReasonEnum::MissingArgument);
  EXPECT_THAT(RunningRooms(), IsEmpty());
  EXPECT_THAT(Online().OnlineInfo.cur_rooms, IsEmpty());
  EXPECT_EQ(Gems(), 0);
  EXPECT_FALSE(Online().Clearing);  // Not connected: it is over at once.
}

TEST_F(OnlineManagerTest, DismissedFinishedRoomsKeepTheLatestTwenty) {
  for (int id = 0; id < 22; ++id) Online().CaheClosedFinishedRoomId(QString::number(id));
  // The lookup itself shortens the list, so it is more than a plain read. Of the 22 ids, 0 is not
  // found and 21 are left. Looking up 2 drops 1 and leaves 20, and the next lookup removes
  // nothing.
  EXPECT_FALSE(Online().IsFinishedRoomIdClosedBefore("0"));
  EXPECT_EQ(Log().LastRoomIds.size(), 21U);
  EXPECT_TRUE(Online().IsFinishedRoomIdClosedBefore("2"));
  EXPECT_EQ(Log().LastRoomIds.size(), 20U);
  EXPECT_TRUE(Online().IsFinishedRoomIdClosedBefore("2"));
  EXPECT_EQ(Log().LastRoomIds.size(), 20U);
  EXPECT_TRUE(StorageManager::Load("onlg", QString()).contains(R"("LastRoomIds":["2",)"));
}

TEST_F(OnlineManagerTest, SlotsEventsAvatarsAndTheUnlock) {
  OnlineInitModel& info = Online().OnlineInfo;
  info.max_games = 1;
  EXPECT_TRUE(Online().CheckFreeSlotExist());
  Deliver(Running("r1"));
  EXPECT_FALSE(Online().CheckFreeSlotExist());
  // An unspent extra slot counts as free even when max_games is reached.
  info.extra_slot = ExtraSlotModel{.slot_id = "s1"};
  EXPECT_TRUE(Online().CheckFreeSlotExist());

  EXPECT_FALSE(OnlineManager::CheckIfMainEvent(""));
  info.active_events = {{.title = "main"}, {.title = "side"}};
  EXPECT_TRUE(OnlineManager::CheckIfMainEvent("main"));
  EXPECT_FALSE(OnlineManager::CheckIfMainEvent("side"));

  Online().ProfilePicList = {Sprite("ui/coin"), Sprite("ui/gem")};
  // The avatar id is an index from 0 written as text; one that is out of range or not a number
  // gives no picture.
  EXPECT_EQ(Online().ProfilePic("1")->name, "ui/gem");
  EXPECT_FALSE(Online().ProfilePic("2"));
  EXPECT_FALSE(Online().ProfilePic("نه"));

  struct Case {
    int season;
    int level;
    bool open;
  };
  // Season decides before level: 5/1 is open although its level is low, and 3/9 is closed although
  // its level is high. Within season 4 the level matters, with 4 still closed and 5 open.
  for (const Case c : {Case{4, 4, false}, {4, 5, true}, {5, 1, true}, {3, 9, false}}) {
    CurrentProfile().Game.SeasonId = c.season;
    CurrentProfile().Game.LevelId = c.level;
    EXPECT_EQ(Online().IsOnlineUnlock(), c.open) << c.season << "/" << c.level;
  }
}

TEST_F(OnlineManagerTest, TheRoomLogIsMadeOnceAndSaved) {
  OnlineManager::BuildClientRoomLog("r1")->BuildRoundLog(0);
  OnlineManager::BuildClientRoomLog("r2");
  // Asking again returns the entry that already holds round 0. A second entry for r1 would have no
  // rounds, and Rooms would grow to three.
  EXPECT_EQ(OnlineManager::BuildClientRoomLog("r1")->RoundsLog.size(), 1U);
  EXPECT_EQ(Log().Rooms.size(), 2U);
  EXPECT_TRUE(StorageManager::Load("onlg", QString()).contains(R"("RoomId":"r2")"));
}

class ExtraSlotTest : public OnlineManagerTest {
 protected:
  static constexpr char kConsume[] = "/game/slots/consume/";

  // Three matches running and a fourth found.
  void FindAFourth(int max_games) {
    StandIn().RecordRequests();
    OnlineInitModel reply = Reply(0, {"r1", "r2", "r3"});
    reply.max_games = max_games;
    reply.extra_slot = ExtraSlotModel{.slot_id = "s 1/2"};
    Init(reply);
    for (const char* room_id : {"r1", "r2", "r3"}) Deliver(Running(room_id));
    // This call decides whether r4 needs the extra slot: with max_games at 3 the running matches
    // fill the slots, with 4 one is free.
    Online().OnMatchMakeFinish(Running("r4"));
  }
  size_t Consumed() { return StandIn().Requests(kConsume).size(); }
};

TEST_F(ExtraSlotTest, AMatchBeyondTheSlotsSpendsTheExtraOneFirst) {
  StandIn().Answer(kConsume, {200, R"({"status":true})"});
  FindAFourth(3);
  // Straight after the call the spend is still on its way: r4 is already in the slot cache, but
  // the match page waits for the reply.
  EXPECT_THAT(ready_, IsEmpty());
  EXPECT_THAT(Log().SlotCache, ElementsAre("r4"));
  WaitUntil([&] { return !ready_.isEmpty(); }, "the match page");
  EXPECT_THAT(ready_, ElementsAre("r4"));
  ASSERT_EQ(Consumed(), 1U);
  EXPECT_EQ(StandIn().Requests(kConsume)[0].path, "/game/slots/consume/s%201%2F2");
  EXPECT_FALSE(Online().OnlineInfo.extra_slot);
  EXPECT_THAT(RunningRooms(), ElementsAre("r4", "r3", "r2", "r1"));
}

TEST_F(ExtraSlotTest, AMatchWithinTheSlotsSpendsNothing) {
  FindAFourth(4);
  // No reply is awaited here, so the match page is ready at once.
  EXPECT_THAT(ready_, ElementsAre("r4"));
  EXPECT_EQ(Consumed(), 0U);
  EXPECT_TRUE(Online().OnlineInfo.extra_slot_exist());
}

TEST_F(ExtraSlotTest, AFailedSpendOffersToTryAgainOrToLeave) {
  StandIn().Answer(kConsume, {500}, 1);
  StandIn().Answer(kConsume, {200, R"({"status":true})"}, 1);
  FindAFourth(3);
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), Text(Texts::AnErrorOccurred));
  Tap("OnOkClick");
  WaitUntil([&] { return !ready_.isEmpty(); }, "the match page");
  EXPECT_EQ(Consumed(), 2U);

  ready_.clear();
  StandIn().Answer(kConsume, {500}, 1);
  // The first spend used up the slot, so the second attempt needs a new one.
  Online().OnlineInfo.extra_slot = ExtraSlotModel{.slot_id = "s2"};
  Online().CheckAndConsumeExtraSlot("r5", [this](bool) { ready_ << "r5"; });
  WaitForMenu("MessageMenu");
  Tap("OnCancelClick");
  Wait(1);
  // Leaving does not run the callback, and the extra slot is cleared as well.
  EXPECT_THAT(ready_, IsEmpty());
  EXPECT_FALSE(Online().OnlineInfo.extra_slot);
}

}  // namespace
}  // namespace korvel
