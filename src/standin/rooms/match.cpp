/*
 * Deals the rounds of a match, scores the words that players send, and builds the JSON view that
 * players get. DealRounds picks the designs; ScoreRound then checks sent words against the current
 * round and the player's earlier logs, and MatchInfo reads the same logs for the view. The
 * functions work on the Match they are given and keep none themselves: ScoreRound only fills the
 * log passed to it, and adding that log to rounds_logs is left to the caller.
 */
#include "standin/rooms/match.h"

#include <algorithm>
#include <set>

#include "standin/legacy/step_pool.h"
#include "standin/text.h"

namespace korvel::standin {
namespace {

namespace rules = match_rules;

// Keeps only the words whose length the rules allow, so a round may hold fewer words than its
// design. A missing member gives an empty value instead of an error.
DealtRound RoundOf(const Json& design) {
  DealtRound round{design.value("MainWord", ""), design.value("FirstShuffle", ""), {}};
  for (const Json& word : design.value("Words", Json::array())) {
    const int letters = LetterCount(word.get<std::string>());
    if (letters >= rules::kShortestWord && letters <= rules::kLongestWord) {
      round.words.push_back(word);
    }
  }
  return round;
}

Json Rule(const DealtRound& round) {
  // The two bounds start at the opposite limits, so that the first word sets both.
  int shortest = rules::kLongestWord, longest = rules::kShortestWord, total = 0;
  for (const std::string& word : round.words) {
    const int letters = LetterCount(word);
    shortest = std::min(shortest, letters);
    longest = std::max(longest, letters);
    total += rules::WordPoints(letters);
  }
  Json points = Json::array();
  for (int letters = rules::kShortestWord; letters <= rules::kLongestWord; ++letters) {
    points.push_back({{"word_length", letters}, {"point", rules::WordPoints(letters)}});
  }
  return {{"min_word_length", shortest},
          {"max_word_length", longest},
          {"max_founded_length", longest},
          {"total_point", total},
          {"words_points", points}};
}

Json Gameplay(const DealtRound& round) {
  return {{"first_shuffle", round.first_shuffle},
          {"rule", Rule(round)},
          {"words", round.words},
          {"main_word", round.main_word},
          {"play_voice", false}};
}

Json MatchResult(const Json& result) {
  Json complete = {{"winner_id", ""},
                   {"winner_actor_id", 0},
                   {"match_canceled", false},
                   {"is_surrender", false},
                   {"match_spoiled", false},
                   {"match_log_state", 0},
                   {"players_match_result", Json::array()}};
  // Lays the stored result over the defaults, so a match whose result is still the empty object
  // sends the full set of members too.
  complete.update(result);
  return complete;
}

}  // namespace

std::string Plain(std::string word) {
  constexpr std::string_view kAlefWithMadda = "آ", kAlef = "ا";
  // A search by bytes is enough, since in UTF-8 a match cannot begin inside another letter. Each
  // pass goes on after the letter just replaced.
  for (size_t at = word.find(kAlefWithMadda); at != std::string::npos;
       at = word.find(kAlefWithMadda, at + kAlef.size())) {
    word.replace(at, kAlefWithMadda.size(), kAlef);
  }
  return word;
}

Json EventInfo(const std::string& title, const std::string& description) {
  Json rounds = Json::array();
  for (const rules::RoundRule& round : rules::kRounds) {
    rounds.push_back({{"round_time", round.round_time}, {"hint_limit", round.hint_limit}});
  }
  return {{"title", title},
          {"description", description},
          {"room_config", {{"match_config", {{"rounds_config", rounds}}}}}};
}

std::vector<DealtRound> DealRounds(std::mt19937& chance) {
  const Json& pool = StepPool();
  std::vector<DealtRound> rounds;
  std::set<std::string> dealt;
  for (const rules::RoundRule& rule : rules::kRounds) {
    std::vector<DealtRound> fitting;
    for (const Json& design : pool) {
      DealtRound round = RoundOf(design);
      const int count = static_cast<int>(round.words.size());
      // The count is that of the playable words, after RoundOf has dropped the others. The main
      // word stands for the design, so one already dealt in this match is passed over.
      if (count >= rule.fewest_words && count <= rule.most_words &&
          !dealt.contains(round.main_word)) {
        fitting.push_back(std::move(round));
      }
    }
    // If no design fits, the upper bound wraps to the largest size_t and at() throws
    // std::out_of_range instead of reading from an empty list.
    DealtRound& chosen =
        fitting.at(std::uniform_int_distribution<size_t>(0, fitting.size() - 1)(chance));
    // Must come before the move below, which leaves the main word in an unspecified state.
    dealt.insert(chosen.main_word);
    rounds.push_back(std::move(chosen));
  }
  return rounds;
}

void ScoreRound(const Match& match, const Json& sent_words, PlayerRoundLog& log) {
  std::set<std::string> counted;
  for (int round = 0; round < match.current_round_id; ++round) {
    // The caller must have set log.id, as it selects the player's earlier logs. Their words enter
    // the set first, so finding one again brings nothing.
    if (const PlayerRoundLog* earlier = RoundLogOf(match, round, log.id)) {
      for (const Json& found : earlier->found_words) counted.insert(Plain(found["word"]));
    }
  }
  const DealtRound& round = match.rounds.at(match.current_round_id);
  // Replaces whatever the log held, so a payload that is not an array leaves no words and a score
  // of 0.
  log.found_words = Json::array();
  log.round_score = 0;
  if (!sent_words.is_array()) return;
  for (const Json& sent : sent_words) {
    if (!sent.is_object() || !sent.contains("word") || !sent["word"].is_string()) continue;
    const std::string word = Plain(sent["word"]);
    // Both sides are compared in their plain spelling, while the log and the score below use the
    // round's own spelling.
    const auto answer = std::ranges::find(round.words, word, Plain);
    // The word enters the set only once it is known to belong to the round. If it is sent twice,
    // the second insert fails and it is skipped.
    if (answer == round.words.end() || !counted.insert(word).second) continue;
    const Json& time = sent.contains("time") ? sent["time"] : Json();
    // A time that is missing or not an integer is logged as 0, and the word still counts.
    log.found_words.push_back(
        {{"word", *answer}, {"time", time.is_number_integer() ? time.get<std::int64_t>() : 0}});
    log.round_score += match_rules::WordPoints(LetterCount(*answer));
  }
}

PlayerMatchState StateOf(const Match& match, const MatchPlayer& player) {
  // The log is tested first, so a player whose round is logged cannot play, even if round_started
  // is still set.
  if (match.is_match_finish || RoundLogOf(match, match.current_round_id, player.id)) {
    return kCanNotPlay;
  }
  return player.round_started ? kWaitForResult : kCanPlay;
}

MatchPlayer* PlayerOf(Match& match, const std::string& id) {
  const auto found = std::ranges::find(match.players, id, &MatchPlayer::id);
  // Points into match.players, so it is valid only until that vector reallocates or loses the
  // element.
  return found == match.players.end() ? nullptr : &*found;
}

const PlayerRoundLog* RoundLogOf(const Match& match, int round, const std::string& id) {
  // The logs may end before the round asked for, as when nobody has finished it yet. The caller
  // then gets the same nullptr as for a player without a log.
  if (round < 0 || round >= std::ssize(match.rounds_logs)) return nullptr;
  const auto& logs = match.rounds_logs[round];
  const auto found = std::ranges::find(logs, id, &PlayerRoundLog::id);
  return found == logs.end() ? nullptr : &*found;
}

int TotalScore(const Match& match, const std::string& id) {
  int total = 0;
  for (int round = 0; round < std::ssize(match.rounds_logs); ++round) {
    if (const PlayerRoundLog* log = RoundLogOf(match, round, id)) total += log->round_score;
  }
  return total;
}

// Names its members one by one, unlike the conversion of Match, which would also carry is_house,
// the hints and the words of later rounds.
Json MatchInfo(const Match& match, const Json& chats) {
  Json players = Json::array();
  for (const MatchPlayer& player : match.players) {
    players.push_back({{"state", StateOf(match, player)},
                       {"round_started", player.round_started},
                       {"nick_name", player.nick_name},
                       {"avatar_id", player.avatar_id},
                       {"id", player.id},
                       {"level", player.level},
                       {"xp", player.xp}});
  }
  Json rounds_logs = Json::array();
  for (const auto& round : match.rounds_logs) rounds_logs.push_back({{"players_logs", round}});
  // A current_round_id past the end shows the last round: with three rounds, 3 becomes 2. The
  // match needs at least one round, or at() below throws.
  const size_t shown_round = std::min<size_t>(match.current_round_id, match.rounds.size() - 1);
  return {{"raise_id", match.raise_id},
          {"room_id", match.room_id},
          {"match_id", match.match_id},
          {"players", players},
          {"chats", chats},
          {"rounds_logs", rounds_logs},
          {"current_round_id", match.current_round_id},
          {"current_round_gameplay", Gameplay(match.rounds.at(shown_round))},
          {"is_match_finish", match.is_match_finish},
          {"is_match_started", true},
          {"match_timer",
           {{"StartDuration", static_cast<int>(match.stage_end - match.stage_start)},
            {"StartTime", match.stage_start},
            {"EndTime", match.stage_end}}},
          {"match_result", MatchResult(match.match_result)},
          {"event_info", match.event_info},
          {"waiting_mode", match.waiting_mode}};
}

}  // namespace korvel::standin
