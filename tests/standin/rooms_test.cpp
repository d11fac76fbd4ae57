/*
 * Checks the room service from outside, over its socket and the HTTP routes, and calls the rules
 * beneath it, for scoring, experience and filters, directly. A socket test makes a move and reads
 * the update it causes for each player before going on, so that the queues and raise_id stay in
 * step. Where a message must be ignored, the test waits kQuiet for an answer that should not come.
 * Expected scores and prizes are worked out with match_rules, so these checks follow the numbers
 * set there.
 */
#include <sys/socket.h>

#include <thread>

#include "standin/rooms/match.h"
#include "standin/rooms/room_filter.h"
#include "standin/rooms_fixture.h"
#include "standin/text.h"

namespace korvel::standin {
namespace {

namespace rules = match_rules;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr auto kQuiet = 300ms;  // Long enough for an answer that should not come.

// Letters are counted, not bytes, as a Persian letter takes two in UTF-8. Repeated words are added
// each time, so callers pass each word once.
int Points(const std::vector<std::string>& words) {
  int total = 0;
  for (const std::string& word : words) total += rules::WordPoints(LetterCount(word));
  return total;
}

// The game's filter for a player of level 3 at its first step, around the event's own clause.
std::string FirstSearch(const std::string& running_rooms = "", const std::string& ignored = "") {
  // Both arguments are lists already in quotes, such as 'r1','r2'. An empty `running_rooms` leaves
  // C1 NOT IN (), which every room meets, while an empty `ignored` leaves its clause out.
  std::string chain = std::string("C0 = '") + rules::kEventTitle + "' AND C5 = 1 AND C1 NOT IN (" +
                      running_rooms + ") AND C3 = 'app'";
  if (!ignored.empty()) chain += " AND C4 NOT IN (" + ignored + ")";
  // Three clauses that widen the search, parted by semicolons: level 3 itself, then -2 to 8, then
  // -7 to 10, each with the whole chain.
  return "C2 = 3 AND " + chain + ";C2 BETWEEN -2 AND 8 AND " + chain +
         ";C2 BETWEEN -7 AND 10 AND " + chain;
}

TEST(MatchRulesTest, ARoundScoresEachOfItsWordsOnceUnlessFoundInAnEarlierRound) {
  Match match;
  // Two rounds that share a word. Player p found it in the first, and the second is now being
  // played.
  match.rounds = {{"ماهی", "", {"ماه", "آهن", "ماهی"}}, {"آهنگ", "", {"آهن", "نگاه", "گناه"}}};
  match.rounds_logs = {{{.id = "p", .found_words = {{{"word", "آهن"}, {"time", 5}}}}}};
  match.current_round_id = 1;
  PlayerRoundLog log{.id = "p"};
  // For p two of the seven entries count. The first is the shared word, spelt without its madda
  // and already found; the second scores and the third repeats it; the fourth belongs only to the
  // earlier round; the fifth is a number. The last two give one word, bare and then without a
  // time, which counts once with time 0.
  const Json sent = Json::parse(R"([{"word": "اهن", "time": 7}, {"word": "نگاه", "time": 8},
      {"word": "نگاه", "time": 9}, {"word": "ماه", "time": 9}, {"word": 3}, "گناه",
      {"word": "گناه"}])");
  ScoreRound(match, sent, log);
  EXPECT_EQ(log.found_words, Json::parse(R"([{"word": "نگاه", "time": 8},
      {"word": "گناه", "time": 0}])"));
  EXPECT_EQ(log.round_score, 2 * rules::WordPoints(4));

  // A player without a log in the first round may still score the shared word. It is stored in the
  // round's spelling, not as it was sent, and adds a word of three letters to the two of four.
  log = {.id = "another"};
  ScoreRound(match, sent, log);
  EXPECT_EQ(log.found_words[0], Json::parse(R"({"word": "آهن", "time": 7})"));
  EXPECT_EQ(log.round_score, rules::WordPoints(3) + 2 * rules::WordPoints(4));
}

TEST(MatchRulesTest, ExperienceFillsOneLevelAtATimeAndEachLevelReachedPays) {
  struct Case {
    rules::Standing before;
    rules::Prize prize;
    rules::Standing after;
    int gem_prize;
  };
  const int first = rules::LevelMaxXp(1), second = rules::LevelMaxXp(2);
  // A standing is level, xp and gems; a prize is xp and gems. The second case fills level 1
  // exactly and starts level 2 at 0 xp. The third starts 10 short: 10 reach level 2, `second`
  // reach level 3, and 5 are left over. Its gem prize is its own 2 and the prizes of both levels.
  const Case cases[] = {
      {{1, 0, 50}, {40, 10}, {1, 40, 60}, 10},
      {{1, first - 1, 0}, {1, 0}, {2, 0, rules::LevelPrize(2)}, rules::LevelPrize(2)},
      {{1, first - 10, 0},
       {10 + second + 5, 2},
       {3, 5, 2 + rules::LevelPrize(2) + rules::LevelPrize(3)},
       2 + rules::LevelPrize(2) + rules::LevelPrize(3)},
      {{4, 7, 3}, {0, 0}, {4, 7, 3}, 0},
  };
  for (const Case& test : cases) {
    const rules::Award award = rules::Apply(test.before, test.prize);
    EXPECT_EQ(award.after.level, test.after.level);
    EXPECT_EQ(award.after.xp, test.after.xp);
    EXPECT_EQ(award.after.gems, test.after.gems);
    EXPECT_EQ(award.gem_prize, test.gem_prize);
  }
}

TEST(RoomFilterTest, ReadsTheGamesFiltersAndRefusesAnythingElse) {
  // C3 is missing on purpose, and C0 holds a quote, which a filter has to write twice.
  const Json room = {{"C0", "it's"}, {"C1", "r1"}, {"C2", 7}, {"C4", "b"}, {"C5", 1}};
  struct Case {
    std::string filter;
    std::vector<bool> clauses;  // Empty: it does not parse.
  };
  // An empty filter is one clause that every room meets, yet an empty clause beside a semicolon is
  // refused. A comparison with the missing C3 is neither true nor false, as in SQL: NOT does not
  // make it true, but the other side of an OR still can. A hundred nested parentheses are refused
  // although they are balanced.
  const Case cases[] = {
      {"", {true}},
      {"C0 = 'it''s'", {true}},
      {"c0 = 'it''s'", {false}},  // Names are exact; keywords are not.
      {"C2 = 7 and not C5 <> 1", {true}},
      {"C2 = 3;C2 BETWEEN -2 AND 8;C2 BETWEEN -7 AND 10", {false, true, true}},
      {"C2 BETWEEN 10 AND 17;C2 NOT BETWEEN 10 AND 22", {false, true}},
      {"C1 NOT IN ()", {true}},
      {"C1 NOT IN ('r1','r2')", {false}},
      {"C4 NOT IN ('a','b','b')", {false}},
      {"C4 IN ('a','b','b') AND C3 = 'app'", {false}},  // C3 is not there to compare.
      {"NOT C3 = 'app'", {false}},
      {"C3 = 'app' OR C2 >= 7", {true}},
      {"C2 = 1 OR C2 = 7 AND C5 = 0", {false}},  // AND binds before OR.
      {"(C2 = 1 OR C2 = 7) AND C5 != 0", {true}},
      {"C2 = '7'", {false}},  // A number is no text.
      {"C2 < 8 AND C2 <= 7 AND C2 > 6 AND 6 < C2 AND C0 > 'it'", {true}},
      {"C2 =", {}},
      {"C2 = 'open", {}},
      {"(C2 = 1", {}},
      {"C2 = 1;", {}},
      {";", {}},
      {"C2 BETWEEN 1", {}},
      {"C2 IN (1,", {}},
      {"C2 == 1", {}},
      {"AND = 1", {}},
      {"C2 = 1 C3 = 2", {}},
      {"C2 = 99999999999999999999", {}},
      {"C2 = 1; DROP TABLE rooms", {}},
      {std::string(100, '(') + "C2 = 7" + std::string(100, ')'), {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.filter);
    const std::optional<RoomFilter> filter = RoomFilter::Parse(test.filter);
    ASSERT_EQ(filter.has_value(), !test.clauses.empty());
    if (!filter) continue;
    std::vector<bool> met;
    // Collecting every clause makes the comparison below check their number as well as their
    // results.
    for (size_t clause = 0; clause < filter->ClauseCount(); ++clause) {
      met.push_back(filter->Matches(clause, room));
    }
    EXPECT_EQ(met, test.clauses);
  }
}

TEST(RoomFilterTest, TakesTheChainsOfTheGamesWorkedExamples) {
  const std::string chain = std::string("C0 = '") + rules::kEventTitle +
                            "' AND C5 = 1 AND C1 NOT IN ('r1','r2') AND C3 = 'app' AND "
                            "C4 NOT IN ('a','b','b')";
  // The defaults r3 and c are on neither list of the chain, so a room made with the level alone is
  // judged by its level.
  const auto room = [&](int level, std::string room_id = "r3", std::string creator = "c") {
    return Json{{"C0", rules::kEventTitle},
                {"C1", room_id},
                {"C2", level},
                {"C3", "app"},
                {"C4", creator},
                {"C5", 1}};
  };
  const std::optional<RoomFilter> level_3 =
      RoomFilter::Parse("C2 = 3 AND " + chain + ";C2 BETWEEN -2 AND 8 AND " + chain +
                        ";C2 BETWEEN -7 AND 10 AND " + chain);
  const std::optional<RoomFilter> level_12 =
      RoomFilter::Parse("C2 BETWEEN 10 AND 57 AND " + chain + ";C2 BETWEEN 10 AND 62 AND " + chain);
  ASSERT_TRUE(level_3 && level_12);
  struct Case {
    const RoomFilter& filter;
    Json room;
    std::vector<bool> clauses;
  };
  // BETWEEN includes both ends: level 8 meets the second clause and level 10 the third. For the
  // other filter, 9 lies below both ranges, and 60 is past 57 but within 62.
  const Case cases[] = {
      {*level_3, room(3), {true, true, true}},
      {*level_3, room(8), {false, true, true}},
      {*level_3, room(10), {false, false, true}},
      {*level_3, room(11), {false, false, false}},
      {*level_3, room(3, "r2"), {false, false, false}},       // One of the player's rooms.
      {*level_3, room(3, "r3", "b"), {false, false, false}},  // An opponent to leave out.
      {*level_12, room(9), {false, false}},
      {*level_12, room(60), {false, true}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.room.dump());
    EXPECT_EQ(test.filter.Matches(0, test.room), test.clauses[0]);
    EXPECT_EQ(test.filter.Matches(1, test.room), test.clauses[1]);
    // The filter for level 12 has only two clauses.
    if (test.clauses.size() > 2) EXPECT_EQ(test.filter.Matches(2, test.room), test.clauses[2]);
  }
}

TEST_F(RoomsTest, OnlyAValidTokenOfThisGameSignsIn) {
  const Json player = NewPlayer("phone");
  const Json expired = NewPlayer("old phone");
  standin_->ExpireToken(expired["token"]);
  // A copy of a hello that would be accepted, with one field changed, so that the refusal can only
  // come from that field.
  Json stranger_app = Hello(player["token"]);
  stranger_app["auth"]["appId"] = "another app";
  Json not_custom = Hello(player["token"]);
  not_custom["auth_type"] = "none";

  struct Case {
    const char* name;
    Json hello;
    std::string text;
  };
  // An unknown, an expired and an empty token all get the same answer.
  const Case cases[] = {
      {"unknown", Hello("f00d"), "401"},
      {"expired", Hello(expired["token"]), "401"},
      {"no token", Hello(""), "401"},
      {"another app", stranger_app, "unknown application"},
      {"another way", not_custom, "unknown authentication"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    RoomTestClient client = Connection();
    client.Send(test.hello);
    const auto refusal = client.Next();
    ASSERT_TRUE(refusal);
    EXPECT_EQ((*refusal)["op"], "auth_failed");
    EXPECT_EQ((*refusal)["text"], test.text);
    // A refused sign-in is answered first and then closed normally with 1000, unlike the breaches
    // of order below, which close with 1008.
    EXPECT_EQ(client.AwaitClose(), 1000);
  }

  // Nothing before the hello, and one hello only.
  RoomTestClient early = Connection();
  early.Send(Join("r1"));
  EXPECT_EQ(early.AwaitClose(), 1008);
  RoomTestClient twice = Connection();
  twice.Send(Hello(player["token"]));
  EXPECT_EQ((*twice.Next())["op"], "welcome");
  twice.Send(Hello(player["token"]));
  EXPECT_EQ(twice.AwaitClose(), 1008);
}

TEST_F(RoomsTest, TwoPlayersMeetInTheRoomThatTheFirstCreated) {
  // These properties carry the word that the end of this test looks for in what the room sends
  // out.
  RoomPlayer first = SignIn("first", {{"deviceId", "first-secret"}});
  RoomPlayer second = SignIn("second", {{"deviceId", "second-secret"}});
  RoomPlayer third = SignIn("third");

  // The creator given here is not the one signed in, which the searches below tell apart.
  Json properties = RoomProperties(3, "someone else");
  first.client.Send(Create(properties));
  const std::string room = (*first.client.Await("joined"))["room"];
  const Json created = Update(first);
  EXPECT_EQ(created["EventState"], 6);
  EXPECT_EQ(created["RoomId"], room);
  const Json& waiting = created["Data"];
  EXPECT_EQ(waiting["room_id"], room);
  // The match counts as started while its creator is alone; waiting_mode is what tells that the
  // opponent is missing. The state of 1 below means that the creator may already play.
  EXPECT_EQ(waiting["is_match_started"], true);
  EXPECT_EQ(waiting["waiting_mode"], true);
  EXPECT_EQ(waiting["current_round_id"], 0);
  ASSERT_EQ(waiting["players"].size(), 1u);
  EXPECT_EQ(waiting["players"][0]["id"], first.id);
  EXPECT_EQ(waiting["players"][0]["state"], 1);
  EXPECT_GE(Words(waiting).size(), 4u);
  EXPECT_EQ(GameGet("init", first.token).json["cur_rooms"][0]["RoomId"], room);

  // The lobby knows the creator as who signed in, and the room by the name the service gave it.
  second.client.Send(JoinRandom(FirstSearch("", "'" + first.id + "'")));
  // Leaving out the creator's real id hides the room, so the lobby holds that id and not the one
  // sent. 32760 is the answer when no room fits.
  EXPECT_EQ((*second.client.Next())["code"], 32760);
  second.client.Send(JoinRandom(FirstSearch("'" + room + "'")));
  EXPECT_EQ((*second.client.Next())["code"], 32760);
  // Leaves out only a name and a room that do not apply, so this search finds the room.
  second.client.Send(JoinRandom(FirstSearch("'r0'", "'someone else'")));
  const auto joined = second.client.Next();
  ASSERT_TRUE(joined);
  EXPECT_EQ((*joined)["op"], "joined");
  EXPECT_EQ((*joined)["room"], room);

  for (RoomPlayer* player : {&first, &second}) {
    const Json update = Update(*player);
    EXPECT_EQ(update["EventState"], 6);
    const Json& met = update["Data"];
    EXPECT_EQ(met["waiting_mode"], false);
    // The joining is a change of the match, so its number is higher than that of the update sent
    // while waiting.
    EXPECT_GT(met["raise_id"], waiting["raise_id"]);
    ASSERT_EQ(met["players"].size(), 2u);
    EXPECT_EQ(met["players"][1]["id"], second.id);
    // NewPlayer() gives the account of that device again, and with it the code that the nickname
    // ends in.
    EXPECT_EQ(met["players"][1]["nick_name"],
              "بازیکن " + NewPlayer("second")["invitation_code"].get<std::string>());
    // The round dealt to the creator alone must stay as it was, since the creator may have begun
    // it before anybody joined.
    EXPECT_EQ(met["current_round_gameplay"], waiting["current_round_gameplay"]);
  }

  // A full room is found by nobody, and refuses a stranger; an unknown one is not there.
  third.client.Send(JoinRandom(FirstSearch()));
  EXPECT_EQ((*third.client.Next())["code"], 32760);
  third.client.Send(Join(room));
  EXPECT_EQ((*third.client.Next())["code"], 32765);
  third.client.Send(Join("r-nowhere"));
  EXPECT_EQ((*third.client.Next())["code"], 32758);
  first.client.Send(JoinRandom(FirstSearch()));
  // The first player is still in its room, so its search gets a code of its own and not the one
  // for finding nothing.
  EXPECT_EQ((*first.client.Next())["code"], 32766);
  third.client.Send(JoinRandom("C2 = "));
  EXPECT_EQ((*third.client.Next())["code"], 32762);

  // Neither ever heard the other's properties.
  first.client.Send({{"op", "set_property"}, {"name", "deviceId"}, {"value", "first-secret"}});
  // Asking for the match again brings an update made after the property was set, so the check
  // covers it too.
  first.client.Send(RoomTestClient::Raise(kMatchAgain));
  second.client.Send(RoomTestClient::Raise(kMatchAgain));
  EXPECT_THAT(Update(first).dump(), Not(HasSubstr("secret")));
  EXPECT_THAT(Update(second).dump(), Not(HasSubstr("secret")));
}

TEST_F(RoomsTest, AMatchOfThreeRoundsEndsWithItsPrizesBookedOnce) {
  RoomPlayer first = SignIn("first");
  RoomPlayer second = SignIn("second");
  const auto [room, waiting] = CreateRoom(first);
  second.client.Send(Join(room));
  // The joining is told to both players. Left unread here, it would put every later Match(first)
  // one update behind.
  Update(first);
  Json match = Update(second)["Data"];
  // Raised by one below for each move that changes the match, so a missing or an extra step shows
  // at once.
  int raise_id = match["raise_id"];

  std::vector<int> first_scores, second_scores;
  std::set<std::string> found_before;  // A word found in an earlier round scores no more.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::string> words = Words(match);
    // Compared in plain spelling, so that a word with and without its madda counts as one. The set
    // holds the words of both players, which lets one list serve them both although the rule is
    // for each player alone.
    std::erase_if(words,
                  [&](const std::string& word) { return found_before.contains(Plain(word)); });
    // Four words at least, so that the last one, which the second player sends, is none of the
    // three that the first sends.
    ASSERT_GE(words.size(), 4u);
    ASSERT_EQ(match["current_round_id"], round);

    first.client.Send(RoomTestClient::Raise(kStartRound));
    Json started = Match(first);
    EXPECT_EQ(Match(second)["raise_id"], started["raise_id"]);
    EXPECT_EQ(started["raise_id"], ++raise_id);
    EXPECT_EQ((*PlayerIn(started, first.id))["round_started"], true);
    EXPECT_EQ((*PlayerIn(started, first.id))["state"], 3);
    // Each player goes through the states alone: one starting leaves the other where it was.
    EXPECT_EQ((*PlayerIn(started, second.id))["state"], 1);

    // Each word once, and only the round's: the board spells alef with madda as alef.
    first.client.Send(
        RoundResult(room, round, {words[0], Plain(words[1]), words[0], "نادرست", words[2]}));
    // Three words count: the repeated one and the one that is not on the board add nothing.
    first_scores.push_back(Points({words[0], words[1], words[2]}));
    Json played = Match(first);
    Match(second);
    EXPECT_EQ(played["raise_id"], ++raise_id);
    // A round's log is there as soon as one player has finished it.
    ASSERT_EQ(played["rounds_logs"].size(), round + 1u);
    const Json& log = played["rounds_logs"][round]["players_logs"][0];
    EXPECT_EQ(log["id"], first.id);
    EXPECT_EQ(log["round_score"], first_scores.back());
    EXPECT_EQ(log["found_words"].size(), 3u);
    // Sent in plain spelling, but kept in the spelling of the board.
    EXPECT_EQ(log["found_words"][1]["word"], words[1]);
    EXPECT_EQ((*PlayerIn(played, first.id))["state"], 2);

    // A result sent again, or a round that is not on, changes nothing.
    first.client.Send(RoundResult(room, round, words));
    // The repeated result and this start of a round already played bring one update between them.
    // A second one would be taken for the next move further down and fail there.
    first.client.Send(RoomTestClient::Raise(kStartRound));
    EXPECT_EQ(Match(first)["raise_id"], raise_id);  // Only told the match as it stands.
    // Silence for the second player shows two things: a result for a round that is not on is
    // ignored, and the first player's repeats were not passed on.
    second.client.Send(RoundResult(room, round + 1, words));
    EXPECT_FALSE(Hears(second, kQuiet));

    // The other may play without asking the round to start.
    second.client.Send(RoundResult(room, round, {words.back()}));
    second_scores.push_back(Points({words.back()}));
    match = Match(second);
    EXPECT_EQ(Match(first), match);
    // One step covers both the last result of the round and the change to the next one, which the
    // top of the loop checks.
    EXPECT_EQ(match["raise_id"], ++raise_id);
    for (const std::string& word : {words[0], words[1], words[2], words.back()}) {
      found_before.insert(Plain(word));
    }
  }

  EXPECT_EQ(match["is_match_finish"], true);
  const Json& result = match["match_result"];
  const int first_total = first_scores[0] + first_scores[1] + first_scores[2];
  const int second_total = second_scores[0] + second_scores[1] + second_scores[2];
  // A draw has an empty winner_id.
  const std::string winner = first_total == second_total  ? ""
                             : first_total > second_total ? first.id
                                                          : second.id;
  EXPECT_EQ(result["winner_id"], winner);
  EXPECT_EQ(result["is_surrender"], false);
  EXPECT_EQ(result["match_spoiled"], false);
  ASSERT_EQ(result["players_match_result"].size(), 2u);
  for (const RoomPlayer* player : {&first, &second}) {
    const rules::Prize prize = winner.empty()         ? rules::kDrawPrize
                               : player->id == winner ? rules::kWinPrize
                                                      : rules::kLossPrize;
    // Both accounts are new, so the prize is applied to a standing with nothing but the starting
    // gems.
    const rules::Award award = rules::Apply({.gems = rules::kStartGems}, prize);
    const OnlineStanding standing = standin_->Standing(player->id);
    EXPECT_EQ(standing.gems, award.after.gems);
    EXPECT_EQ(standing.level, award.after.level);
    EXPECT_EQ(standing.xp, award.after.xp);
    // The results follow the order in which the players came into the room.
    const Json& booked = result["players_match_result"][player == &first ? 0 : 1];
    EXPECT_EQ(booked["id"], player->id);
    EXPECT_EQ(booked["new_gem"], award.after.gems);
    EXPECT_EQ(booked["gem_prize"], award.gem_prize);
    EXPECT_EQ(booked["new_xp"], award.after.xp);
    EXPECT_EQ(booked["new_level_info"]["max_xp"], rules::LevelMaxXp(award.after.level));

    const Json init = GameGet("init", player->token).json;
    EXPECT_EQ(init["cur_rooms"], Json::array());
    EXPECT_EQ(init["finished_matches"].size(), 1u);
    EXPECT_EQ(init["finished_matches"][0]["room_id"], room);
    EXPECT_EQ(init["finished_matches"][0]["winner_id"], winner);
    EXPECT_EQ(init["online_profile"]["all_games"], 1);
    EXPECT_EQ(init["online_profile"]["win_games"], player->id == winner ? 1 : 0);
    EXPECT_EQ(init["online_profile"]["gem"], award.after.gems);
    // The finished match can be fetched over HTTP with the same logs as in the last update.
    const Json rounds = GameGet("matches/finished/" + room, player->token).json["rounds_logs"];
    EXPECT_EQ(rounds, match["rounds_logs"]);
  }

  // The room is gone: what comes for it now books nothing.
  first.client.Send(RoundResult(room, 2, Words(match)));
  first.client.Send(RoomTestClient::Raise(kSurrender, RoomTestClient::Envelope(room, 45, "")));
  const int gems = standin_->Standing(first.id).gems;
  EXPECT_FALSE(Hears(first, kQuiet));
  EXPECT_EQ(standin_->Standing(first.id).gems, gems);
  // Asking to keep the place does not keep the room: joining it afterwards is answered as for a
  // room that never was.
  first.client.Send(Leave(true));
  first.client.Await("left");
  first.client.Send(Join(room));
  EXPECT_EQ((*first.client.Next())["code"], 32758);
  RoomPlayer stranger = SignIn("stranger");
  // Only a match's own players can fetch it.
  EXPECT_EQ(GameGet("matches/finished/" + room, stranger.token).status, 404);
}

TEST_F(RoomsTest, GivingUpIsRefusedUntilTheFirstRoundIsPlayedAndThenTheOtherWins) {
  RoomPlayer first = SignIn("first");
  RoomPlayer second = SignIn("second");
  const auto [room, waiting] = CreateRoom(first);
  // One message for all three players. It names this room, whoever sends it.
  const Json surrender = RoomTestClient::Raise(kSurrender, RoomTestClient::Envelope(room, 45, ""));

  first.client.Send(surrender);  // Nobody to give the match to.
  EXPECT_TRUE(first.client.Await("event", kSurrenderRefused));
  second.client.Send(Join(room));
  Update(first);
  Update(second);
  second.client.Send(surrender);
  // Refused with the opponent present too, as the first round has not been played.
  EXPECT_TRUE(second.client.Await("event", kSurrenderRefused));

  for (RoomPlayer* player : {&first, &second}) {
    // Both send the same words, so the scores are equal and only the give-up can decide the
    // winner. Every result is told to both players, hence two reads for each.
    player->client.Send(RoundResult(room, 0, Words(waiting)));
    Update(first);
    Update(second);
  }
  // A give-up names its room, and only a player of that room is heard.
  RoomPlayer stranger = SignIn("stranger");
  // The stranger gets a room of its own, so that its message is ignored for naming another room
  // and not because it has none.
  CreateRoom(stranger);
  stranger.client.Send(surrender);
  EXPECT_FALSE(Hears(stranger, kQuiet));
  EXPECT_FALSE(Hears(first, kQuiet));

  second.client.Send(surrender);
  for (RoomPlayer* player : {&first, &second}) {
    const Json update = Update(*player);
    // A give-up is told with state 5, where the updates of joining carry 6.
    EXPECT_EQ(update["EventState"], 5);
    EXPECT_EQ(update["Data"]["is_match_finish"], true);
    EXPECT_EQ(update["Data"]["match_result"]["winner_id"], first.id);
    EXPECT_EQ(update["Data"]["match_result"]["is_surrender"], true);
  }
  EXPECT_EQ(standin_->Standing(first.id).gems,
            rules::Apply({.gems = rules::kStartGems}, rules::kWinPrize).after.gems);
  // The player who gives up keeps the gems it had and gains no experience.
  EXPECT_EQ(standin_->Standing(second.id).gems, rules::kStartGems);
  EXPECT_EQ(standin_->Standing(second.id).xp, 0);
}

TEST_F(RoomsTest, AChatLineReachesTheOtherPlayerAsSentByItsSender) {
  RoomPlayer first = SignIn("first");
  RoomPlayer second = SignIn("second");
  RoomPlayer stranger = SignIn("stranger");
  const std::string room = CreateRoom(first).first;
  second.client.Send(Join(room));
  Update(first);
  Update(second);
  CreateRoom(stranger);

  const auto line = [&](const std::string& text, const std::string& sender) {
    return RoomTestClient::Raise(
        kChatLine,
        RoomTestClient::Envelope(room, kChatLine, {{"message", text}, {"sender_id", sender}}));
  };
  // The line claims to come from the second player, yet it must arrive under the id of the
  // connection that sent it.
  first.client.Send(line("سلام", second.id));
  const auto heard = second.client.AwaitEvent(kChatLine);
  ASSERT_TRUE(heard);
  EXPECT_EQ((*heard)["RoomId"], room);
  EXPECT_EQ((*heard)["Data"]["message"], "سلام");
  EXPECT_EQ((*heard)["Data"]["sender_id"], first.id);
  // The service adds the room to the data; the line was sent without it.
  EXPECT_EQ((*heard)["Data"]["room_id"], room);
  EXPECT_FALSE(Hears(first, kQuiet)) << "the sender shows its own line";

  // No wait for silence is needed: if this line got through, it would be the next one the first
  // player hears, and its length would not fit the check below.
  stranger.client.Send(line("اسپم", first.id));
  std::string long_line;
  // Four hundred letters of two bytes each. The limit is checked in letters, as a cut by bytes
  // would give another count.
  for (int i = 0; i < 400; ++i) long_line += "ب";
  second.client.Send(line(long_line, second.id));
  EXPECT_EQ(
      LetterCount((*first.client.AwaitEvent(kChatLine))["Data"]["message"].get<std::string>()),
      rules::kLongestChatLine);

  // The match told again carries the chat so far, in the order sent. The stranger's line must be
  // missing from it.
  first.client.Send(RoomTestClient::Raise(kMatchAgain));
  const Json chats = Match(first)["chats"];
  ASSERT_EQ(chats.size(), 2u);
  EXPECT_EQ(chats[0]["sender_id"], first.id);
  EXPECT_EQ(chats[1]["sender_id"], second.id);
}

TEST_F(RoomsTest, WhatIsNotAMessageOfOursClosesTheConnection) {
  const Json player = NewPlayer("phone");
  struct Case {
    const char* name;
    std::function<void(RoomTestClient&)> send;
    int close_code;
  };
  // Exactly 1 MB, the most that is allowed, so one more byte is too much.
  const std::string big(1 << 20, 'a');
  // The codes are those of RFC 6455: 1002 for a breach of the framing, 1003 for a kind of data not
  // taken, 1007 for bad text, 1008 for a message against the rules and 1009 for one too big. In
  // the raw frame, 0xC1 is a final text frame with a reserved bit set, and the rest is an empty
  // payload with its mask, so only that bit is wrong. A ping may carry 125 bytes, so 126 is one
  // too many.
  const Case cases[] = {
      {"binary", [](RoomTestClient& c) { c.SendFrame(0x2, "{}"); }, 1003},
      {"unmasked", [](RoomTestClient& c) { c.SendFrame(0x1, "{}", true, false); }, 1002},
      {"reserved bit", [](RoomTestClient& c) { c.SendRaw("\xC1\x80\x01\x02\x03\x04"); }, 1002},
      {"unknown opcode", [](RoomTestClient& c) { c.SendFrame(0x3, ""); }, 1002},
      {"lone continuation", [](RoomTestClient& c) { c.SendFrame(0x0, "{}"); }, 1002},
      {"long ping", [](RoomTestClient& c) { c.SendFrame(0x9, std::string(126, 'p')); }, 1002},
      {"not UTF-8", [](RoomTestClient& c) { c.SendFrame(0x1, "\"\xC3\x28\""); }, 1007},
      {"not JSON", [](RoomTestClient& c) { c.SendFrame(0x1, "{op:"); }, 1008},
      {"not an object", [](RoomTestClient& c) { c.Send(Json::array({"hello"})); }, 1008},
      {"unknown op",
       [](RoomTestClient& c) {
         c.Send({{"op", "fly"}});
       },
       1008},
      {"over 1 MB", [&](RoomTestClient& c) { c.SendFrame(0x1, big + "a"); }, 1009},
      {"over 1 MB in pieces",
       [&](RoomTestClient& c) {
         // Neither piece is over the limit alone, so the service has to count the message as a
         // whole.
         c.SendFrame(0x1, big.substr(0, 1000), false);
         c.SendFrame(0x0, big, true);
       },
       1009},
      {"a field of the wrong kind",
       [&](RoomTestClient& c) {
         // Signed in first, so that the number given as a room is the only thing wrong. The
         // welcome may stay unread.
         c.Send(Hello(player["token"]));
         c.Send({{"op", "join"}, {"room", 7}});
       },
       1008},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A new connection for each case, since every case ends with its closing.
    RoomTestClient client = Connection();
    test.send(client);
    EXPECT_EQ(client.AwaitClose(), test.close_code);
  }

  // A message in pieces, with a ping among them, is one message.
  RoomTestClient client = Connection();
  const std::string hello = Hello(player["token"]).dump();
  client.SendFrame(0x1, hello.substr(0, 10), false);
  // A control frame may come between the pieces of a message and must not end or join it. The
  // client drops the pong that answers it.
  client.SendFrame(0x9, "are you there");
  client.SendFrame(0x0, hello.substr(10, 10), false);
  client.SendFrame(0x0, hello.substr(20), true);
  EXPECT_EQ((*client.Next())["op"], "welcome");
}

TEST_F(RoomsTest, AnUpgradeMustBeAskedForAsTheStandardSays) {
  // Connection lists two values, so the service has to find Upgrade within the list and not
  // compare the whole field.
  const std::string head = "Host: x\r\nUpgrade: websocket\r\nConnection: keep-alive, Upgrade\r\n";
  const std::string key = "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";
  const std::string version = "Sec-WebSocket-Version: 13\r\n";
  struct Case {
    std::string request;
    std::string status;
  };
  // The first request is complete, and its query must not spoil the match of the path. Each of the
  // others goes wrong in one respect: path, method, missing key, key of the wrong length, missing
  // Upgrade field, version, or size of the head.
  const Case cases[] = {
      {"GET /rooms?v=1 HTTP/1.1\r\n" + head + key + version + "\r\n",
       "HTTP/1.1 101 Switching Protocols"},
      {"GET /elsewhere HTTP/1.1\r\n" + head + key + version + "\r\n", "HTTP/1.1 404 Not Found"},
      {"POST /rooms HTTP/1.1\r\n" + head + key + version + "\r\n", "HTTP/1.1 400 Bad Request"},
      {"GET /rooms HTTP/1.1\r\n" + head + version + "\r\n", "HTTP/1.1 400 Bad Request"},
      {"GET /rooms HTTP/1.1\r\n" + head + "Sec-WebSocket-Key: short\r\n" + version + "\r\n",
       "HTTP/1.1 400 Bad Request"},
      {"GET /rooms HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\n" + key + version + "\r\n",
       "HTTP/1.1 400 Bad Request"},
      {"GET /rooms HTTP/1.1\r\n" + head + key + "Sec-WebSocket-Version: 8\r\n\r\n",
       "HTTP/1.1 426 Upgrade Required"},
      {"GET /rooms HTTP/1.1\r\n" + head + std::string(9000, 'x') + "\r\n\r\n",
       "HTTP/1.1 431 Request Header Fields Too Large"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.status);
    // Not made with Connection(), which would already have upgraded it.
    RoomTestClient client(standin_->RoomServiceAddress());
    // For the accepted request this checks the accept key as well, since the key sent here is the
    // one Handshake() knows the answer to.
    EXPECT_EQ(client.Handshake(test.request), test.status);
  }
}

}  // namespace
}  // namespace korvel::standin
