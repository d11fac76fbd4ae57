#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "standin/rooms/json_fields.h"
#include "standin/rooms/match_rules.h"

namespace korvel::standin {

using Json = nlohmann::ordered_json;

// What the room expects of a player, and what caused an update: numbers of the wire.
enum PlayerMatchState { kCanPlay = 1, kCanNotPlay = 2, kWaitForResult = 3 };
enum EventState {
  kStartPlayerNewRound = 1,
  kPlayerRoundFinish = 3,
  kMatchFinish = 5,
  kNewPlayerJoin = 6,
  kChat = 7,
};

struct MatchPlayer {
  std::string id;  // The account.
  std::string nick_name;
  std::string avatar_id;
  int level = match_rules::kFirstLevel;
  int xp = 0;
  bool round_started = false;  // The current round is open for this player.
  bool is_house = false;
  std::vector<int> hints;  // Noted, by round.
};
STANDIN_JSON_FIELDS(MatchPlayer, id, nick_name, avatar_id, level, xp, round_started, is_house,
                    hints)

struct PlayerRoundLog {
  int round_score = 0;
  std::string id;
  Json found_words = Json::array();  // {word, time}, each word once.
};
STANDIN_JSON_FIELDS(PlayerRoundLog, round_score, id, found_words)

struct DealtRound {
  std::string main_word;
  std::string first_shuffle;
  std::vector<std::string> words;
};
STANDIN_JSON_FIELDS(DealtRound, main_word, first_shuffle, words)

// A match as its server side keeps it. MatchInfo() is what the players see of it. Its chat is kept
// apart, since a chat line changes nothing else of the match.
struct Match {
  int raise_id = 0;
  std::string room_id;
  int match_id = 0;
  std::vector<MatchPlayer> players;
  std::vector<std::vector<PlayerRoundLog>> rounds_logs;  // By round, as far as any was played.
  int current_round_id = 0;
  std::vector<DealtRound> rounds;
  bool is_match_finish = false;
  bool waiting_mode = true;
  double stage_start = 0;  // Unix seconds: since the last change.
  double stage_end = 0;    // After which an abandoned match ends.
  Json match_result = Json::object();
  Json event_info = Json::object();
};
STANDIN_JSON_FIELDS(Match, raise_id, room_id, match_id, players, rounds_logs, current_round_id,
                    rounds, is_match_finish, waiting_mode, stage_start, stage_end, match_result,
                    event_info)

// The online event, as a match or an init reply carries it.
Json EventInfo(const std::string& title, const std::string& description);

// Three rounds of real words, each of other letters.
std::vector<DealtRound> DealRounds(std::mt19937& chance);

// The word as the board spells it: alef with madda as a plain alef, as a player may send it.
std::string Plain(std::string word);

// The round's score of the words a player sent: each word of the round once, unless the player
// found it in an earlier round. Fills `log.found_words` and `log.round_score`.
void ScoreRound(const Match& match, const Json& sent_words, PlayerRoundLog& log);

PlayerMatchState StateOf(const Match& match, const MatchPlayer& player);
MatchPlayer* PlayerOf(Match& match, const std::string& id);
const PlayerRoundLog* RoundLogOf(const Match& match, int round, const std::string& id);
int TotalScore(const Match& match, const std::string& id);

// The record that the players get, with those lines of its chat, oldest first.
Json MatchInfo(const Match& match, const Json& chats = Json::array());

}  // namespace korvel::standin
