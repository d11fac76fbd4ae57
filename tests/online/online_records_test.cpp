/*
 * Checks the online mode's data records by calling their methods directly: matches and their round
 * logs, finished matches, the init reply, room events and the local log of played rounds. The
 * fixture puts one fixed id into the current profile, and the match lookups tell the player from
 * the opponent by it. A hand-built match of three rounds feeds both the match test and the
 * finished-match test, so its scores and words are expected in two places. The JSON tests go
 * through FromJson and ToJson and so pin key names and enum numbers. The last test changes the
 * profile's own log and reads the store back to see what was saved.
 */
#include "core/profile/profile.h"
#include "core/profile/storage_manager.h"
#include "online/log/online_log_class.h"
#include "online/match/finished_match_info.h"
#include "online/match/room_events.h"
#include "online/match/round_stats.h"
#include "online/online_init_model.h"
#include "support/error_log.h"
#include "support/runtime_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using PlayerRoundLog = MatchInfo::PlayerRoundLog;

constexpr char kMe[] = "me";

class OnlineRecordsTest : public RuntimeTest {
 protected:
  // Runs before the test body, because GetPlayer and the score sums take no id and need the
  // profile to say which player is the local one.
  OnlineRecordsTest() { CurrentProfile().NewOnline._id = kMe; }

  // Leaves the fields other than score, id and words at their defaults, and gives each found word
  // only its text.
  static PlayerRoundLog Log(const QString& id, int score, std::vector<QString> words = {}) {
    PlayerRoundLog log{.round_score = score, .id = id};
    for (const QString& word : words) log.found_words.push_back({.word = word});
    return log;
  }

  // Three rounds: the opponent leads in the first, the player alone has played the third.
  static MatchInfo ThreeRounds() {
    MatchInfo match;
    // The opponent is listed first here and in the first round, but second in the second round, so
    // a lookup that went by position instead of id would fail. The player's scores add up to 30 +
    // 10 + 5 = 45 and the opponent's to 40 + 20 = 60.
    match.players = {{.nick_name = "سارا", .avatar_id = "7", .id = "op"}, {.id = kMe}};
    match.rounds_logs = {
        {{Log("op", 40, {"باد"}), Log(kMe, 30, {"سگ", "سنگ"})}},
        {{Log(kMe, 10, {"رنگ"}), Log("op", 20)}},
        {{Log(kMe, 5, {"آب"})}},
    };
    return match;
  }
};

TEST_F(OnlineRecordsTest, AMatchTellsThePlayerFromTheOpponentAndSumsTheirRounds) {
  const MatchInfo match = ThreeRounds();
  EXPECT_EQ(match.GetPlayer()->id, kMe);
  EXPECT_EQ(match.GetOppponent()->nick_name, "سارا");
  EXPECT_EQ(match.GetOppponent()->AvatarNumber(), 7);
  EXPECT_EQ(match.GetPlayerTotalScore(), 45);
  EXPECT_EQ(match.GetOpponentTotalScore(), 60);
  // The argument is the index of the last round to count, itself included: 0 gives 40, 1 gives 40
  // + 20, and -1 counts no round. Without an argument the sum covers the whole match.
  EXPECT_EQ(match.GetOpponentTotalScore(0), 40);
  EXPECT_EQ(match.GetOpponentTotalScore(1), 60);
  EXPECT_EQ(match.GetOpponentTotalScore(-1), 0);
  EXPECT_EQ(match.GetPlayerRoundLog(1, "op")->round_score, 20);
  // Three ways to find no log: a round the opponent has not played, an index just past the last
  // round, and a negative index.
  EXPECT_FALSE(match.GetPlayerRoundLog(2, "op"));
  EXPECT_FALSE(match.GetPlayerRoundLog(3, kMe));
  EXPECT_FALSE(match.GetPlayerRoundLog(-1, kMe));
  EXPECT_EQ(match.GetPlayerRoundsLogs("op").size(), 2U);
  // Words come in round order and, within a round, in the order they were found. The opponent's
  // word from the first round is left out.
  EXPECT_THAT(match.GetPlayerPrevRoundsFoundWords(kMe), ElementsAre("سگ", "سنگ", "رنگ", "آب"));

  // A match still without an opponent, whose second round exists but holds no logs. The opponent's
  // sum must then be 0, and the lookup in the empty round must find nothing.
  MatchInfo waiting;
  waiting.players = {{.id = kMe}};
  waiting.rounds_logs = {{{Log(kMe, 9)}}, {}};
  EXPECT_FALSE(waiting.GetOppponent());
  EXPECT_EQ(waiting.GetOpponentTotalScore(), 0);
  EXPECT_FALSE(waiting.GetPlayerRoundLog(1, kMe));
}

TEST_F(OnlineRecordsTest, CheckedLookupsGiveNoneForWhatIsMissing) {
  // AvatarNumber accepts neither empty text, letters, a negative number nor a fraction; it gives
  // no value rather than a default such as 0.
  for (const char* avatar : {"", "x", "-1", "3.5"}) {
    EXPECT_FALSE(MatchInfo::Player{.avatar_id = avatar}.AvatarNumber()) << avatar;
  }
  MatchInfo match;
  // Two configured rounds make 0 and 1 the valid values of current_round_id. With 1 the second
  // entry, {90, 3}, is used, and 2 is already past the end.
  match.event_info.room_config.match_config.rounds_config = {{60, 2}, {90, 3}};
  match.current_round_id = 1;
  EXPECT_EQ(match.GetCurrentRoundConfig()->hint_limit, 3);
  match.current_round_id = 2;
  EXPECT_FALSE(match.GetCurrentRoundConfig());
  EXPECT_FALSE(match.GetPlayer());
  EXPECT_FALSE(match.GetPlayerMatchResult());
}

TEST_F(OnlineRecordsTest, OnlyAPlainDrawIsADraw) {
  // A default result has no winner and is not spoiled, which is what counts as a draw; setting
  // either field alone rules it out.
  EXPECT_TRUE(MatchInfo::MatchResult{}.is_draw());
  EXPECT_FALSE(MatchInfo::MatchResult{.match_spoiled = true}.is_draw());
  EXPECT_FALSE(MatchInfo::MatchResult{.winner_id = "op"}.is_draw());
}

TEST_F(OnlineRecordsTest, RoundScoresGoByWordLengthFromThreeToSeven) {
  using Rule = MatchInfo::GeneratorRuleResponseModel;
  struct Case {
    const char* name;
    std::array<int, 5> counts;  // Of 3 to 7 letters.
    std::vector<MatchInfo::PointRuleModel> points;
    std::vector<int> scores;
    int total;
  };
  // A score is the count times the points for that length, so the first case gives 2 * 10 + 1 * 30
  // = 50. A length without a rule scores 0 even with four words found, the first of two rules for
  // one length wins (3 * 4 = 12, not 300), and rules for 2 or 8 letters have no slot to fill.
  const Case cases[] = {
      {"three, three and five", {2, 0, 1, 0, 0}, {{3, 10}, {5, 30}}, {20, 0, 30, 0, 0}, 50},
      {"no rule for six", {1, 1, 1, 4, 1}, {{3, 1}, {4, 2}, {5, 3}, {7, 5}}, {1, 2, 3, 0, 5}, 11},
      {"a repeated length", {3, 0, 0, 0, 0}, {{3, 4}, {3, 100}}, {12, 0, 0, 0, 0}, 12},
      {"lengths outside", {0, 0, 0, 0, 0}, {{2, 50}, {8, 50}}, {0, 0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    RoundStats stats{c.counts[0], c.counts[1], c.counts[2], c.counts[3], c.counts[4]};
    stats.CalcScores(Rule{.words_points = c.points});
    EXPECT_THAT(stats.Scores, ElementsAreArray(c.scores)) << c.name;
    EXPECT_EQ(stats.TotalScore, c.total) << c.name;
  }
  // The dictionary keeps the first rule for a repeated length too, in line with CalcScores. The
  // outer parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((Rule{.words_points = {{3, 4}, {3, 100}}}.GetWordsPointsAsDictionary()),
            (std::map<int, int>{{3, 4}}));
}

TEST_F(OnlineRecordsTest, AFinishedMatchSumsTheRoundsAttachedToIt) {
  FinishedMatchInfo finished;
  // Before the rounds are attached the score is 0, not an error.
  EXPECT_EQ(finished.GetPlayerScore(), 0);
  finished.FillExtraInfo(FinishedMatchExtraInfo(ThreeRounds().rounds_logs));
  EXPECT_TRUE(finished.extra_info_exist);
  EXPECT_EQ(finished.GetPlayerScore(), 45);
  EXPECT_EQ(finished.GetOpponentScore(), 60);
  EXPECT_EQ(finished.extra_info.GetOpponentRounds().size(), 2U);
  // The round logs go with the page's request, not with the record.
  EXPECT_FALSE(ToJson(finished).contains("rounds_logs"));
}

TEST_F(OnlineRecordsTest, TheIgnoredOpponentsAreTheServersThenThoseOfFinishedMatches) {
  OnlineInitModel reply;
  EXPECT_EQ(reply.GetIgnoreOpponents(), "");
  reply.lo = {"a"};
  for (const char* opponent : {"a", "b", "", "b"}) {
    reply.finished_matches.push_back({.opponent_id = opponent});
  }
  // The id "a" is in both lists but appears once, and the empty id is skipped. The repeated "b"
  // stays, so finished matches are not checked for duplicates among themselves.
  EXPECT_EQ(reply.GetIgnoreOpponents(), "'a','b','b'");
  // An id cannot end its literal in the lobby's filter.
  reply.lo = {"x') OR (1=1"};
  reply.finished_matches.clear();
  EXPECT_EQ(reply.GetIgnoreOpponents(), "'x'') OR (1=1'");
}

TEST_F(OnlineRecordsTest, TheInitReplyReadsWhatItCarriesAndNamesWhatItLacks) {
  // Absent keys do not fail the parse; the queries on the result report what is missing.
  const std::optional<OnlineInitModel> empty = FromJson<OnlineInitModel>(QString("{}"));
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->extra_slot_exist());
  EXPECT_FALSE(empty->SideEventExist());
  EXPECT_FALSE(empty->MessageExist(0));
  EXPECT_FALSE(empty->MainEvent());

  // The slot and the side event are present here but have an empty id and title, which must count
  // the same as being absent. The "unknown" key must not make the parse fail.
  const std::optional<OnlineInitModel> reply = FromJson<OnlineInitModel>(QString(R"({
      "room_service": {"master_server_address": "127.0.0.1:5055", "plugin_name": "duel",
                       "lobby_type": 1},
      "online_profile": {"gem": 12, "level": 3, "game_stats": {"w3": 2, "w7": 1}},
      "extra_slot": {"slot_id": ""}, "side_event": {"title": ""},
      "active_events": [{"title": "main", "match_make": {"query": "C3 = {0}",
                                                         "parameters": ["C3"]}}],
      "cur_rooms": [{"RoomId": "r1", "EventInfo": {"title": "main"}}],
      "unknown": [1, 2]})"));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->room_service.master_server_address, "127.0.0.1:5055");
  EXPECT_EQ(reply->room_service.lobby_type, RoomLobbyEnum::Default);
  EXPECT_FALSE(reply->extra_slot_exist());
  EXPECT_FALSE(reply->SideEventExist());
  EXPECT_EQ(reply->MainEvent()->match_make.parameters, std::vector<QString>{"C3"});
  EXPECT_TRUE(reply->InCurRooms("r1"));
  EXPECT_EQ(reply->cur_rooms[0].EventInfo.title, "main");
  EXPECT_EQ(reply->online_profile.total_score(), 3);

  // A copy, because the reply is const and SecureCounters changes the profile. The parsed gem and
  // level reach the Gem and Level counters only through that call: Gem reads 0 before it and 12
  // after.
  OnlineProfile profile = reply->online_profile;
  EXPECT_EQ(profile.Gem.GetValue(), 0);
  profile.SecureCounters();
  EXPECT_EQ(profile.Gem.GetValue(), 12);
  EXPECT_EQ(profile.Level.GetValue(), 3);

  OnlineInitModel with_slot;
  with_slot.extra_slot = ExtraSlotModel{.slot_id = "s1"};
  with_slot.side_event = SideEventModel{.title = "جشنواره"};
  EXPECT_TRUE(with_slot.extra_slot_exist());
  EXPECT_TRUE(with_slot.SideEventExist());
}

TEST_F(OnlineRecordsTest, AnEntryMessageShowsOnceUnlessItRepeats) {
  struct Case {
    int id;
    int is_repeat;
    const char* text;
    bool shown;
  };
  // With 5 as the last seen id, message 5 is shown again only if it repeats, while message 6 is
  // new and shown without repeating. Empty text is never shown, even when the message is both new
  // and repeating.
  for (const Case c :
       {Case{5, 0, "خبر", false}, {6, 0, "خبر", true}, {5, 1, "خبر", true}, {6, 1, "", false}}) {
    OnlineInitModel reply;
    reply.message = MsgClass{.Id = c.id, .Message = c.text, .IsRepeat = c.is_repeat};
    EXPECT_EQ(reply.MessageExist(/*last_seen_msg_id=*/5), c.shown) << c.id << " " << c.is_repeat;
  }
}

TEST_F(OnlineRecordsTest, RoomEventsKeepTheirEnvelopeAndWireValues) {
  // The states arrive as plain numbers, 4 for the event and 3 for the player, so renumbering
  // either enum would break the reading of messages.
  const std::optional<EventData<MatchInfo>> update = FromJson<EventData<MatchInfo>>(QString(
      R"({"EventCode": 22, "RoomId": "r1", "EventState": 4,
          "Data": {"room_id": "r1", "raise_id": 3, "players": [{"state": 3, "id": "me"}]}})"));
  ASSERT_TRUE(update);
  EXPECT_EQ(update->EventState, EventStateEnum::OnRejoin);
  EXPECT_EQ(update->Data.GetPlayer()->state, PlayerMatchState::WaitForResult);

  EventData<QString> surrender({}, room_event::kSurrender);
  surrender.RoomId = "r1";
  // Compares the whole string, so the order of the keys matters, and empty or zero fields must be
  // written out rather than dropped.
  EXPECT_EQ(ToJson(surrender),
            R"({"EventCode":45,"EventId":"","RoomId":"r1","Data":"","EventState":0})");

  // Match() gives nothing both for a room without "Data" and for one whose list of matches is
  // empty; only the third room has a match to return.
  const std::optional<RoomsBackups> backups = FromJson<RoomsBackups>(
      QString(R"({"Rooms": [{"RoomId": "a"}, {"RoomId": "b", "Data": {"matches": []}},
                           {"RoomId": "c", "Data": {"matches": [{"info": {"room_id": "c"}}]}}]})"));
  ASSERT_TRUE(backups);
  EXPECT_FALSE(backups->Rooms[0].Match());
  EXPECT_FALSE(backups->Rooms[1].Match());
  EXPECT_EQ(backups->Rooms[2].Match()->room_id, "c");
}

TEST_F(OnlineRecordsTest, ARoomLogHoldsOneLogForEachRound) {
  OnlineClientRoomLog room{.RoomId = "r1"};
  // Created before the first BuildRoundLog call, so that the lines logged by both calls are seen.
  const ErrorLog errors;
  RoundResultLog* first = room.BuildRoundLog(1);
  first->hints_count = 2;
  EXPECT_THAT(errors.Lines(), IsEmpty());
  // Building a round that exists returns the stored record, with the 2 hints written through the
  // first pointer, instead of a blank one. It also logs an error, and the list stays at one entry.
  EXPECT_EQ(room.BuildRoundLog(1)->hints_count, 2);
  EXPECT_THAT(errors.Lines(), ElementsAre("BuildRoundLog: round log '1' exist before"));
  EXPECT_EQ(room.RoundsLog.size(), 1U);
  EXPECT_FALSE(room.GetRoundLog(0));
}

TEST_F(OnlineRecordsTest, TheLogFindsRoundsAndCountsHintsAndSlotsByRoom) {
  OnlineLogClass& log = CurrentProfile().Part<OnlineLogClass>();
  EXPECT_FALSE(log.GetRoundLog("r1", 0));
  log.Rooms.push_back({.RoomId = "r1", .RoundsLog = {{.round_id = 2}}});
  EXPECT_TRUE(log.HasRoundLog("r1", 2));
  // The only log sits at position 0 but has round_id 2, so the lookup must go by id and not by
  // index.
  EXPECT_FALSE(log.GetRoundLog("r1", 0));
  EXPECT_FALSE(log.GetRoundLog("r2", 2));

  log.AddHintCache("r1");
  log.AddHintCache("r1");
  // Two hints in one room share a single entry whose count rises to 2.
  EXPECT_EQ(log.HintCache.size(), 1U);
  EXPECT_EQ(log.GetHintCacheCount("r1"), 2);
  EXPECT_EQ(log.GetHintCacheCount("r2"), 0);

  log.AddSlotCache("r1");
  // AddSlotCache writes the log to the store itself; no separate save is called here.
  const QString saved = StorageManager::Load("onlg", QString());
  EXPECT_TRUE(saved.contains(R"("SlotCache":["r1"])")) << saved.toStdString();
  log.LastSeenMsgId = 9;  // Would be saved by a second save.
  log.AddSlotCache("r1");
  EXPECT_EQ(log.SlotCache.size(), 1U);
  EXPECT_EQ(StorageManager::Load("onlg", QString()), saved);
  // The return value tells whether a log was there to remove, so a second removal gives false.
  EXPECT_TRUE(log.RemoveRoomLog("r1"));
  EXPECT_FALSE(log.RemoveRoomLog("r1"));
}

}  // namespace
}  // namespace korvel
