#pragma once

#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "engine/data/record.h"
#include "online/match/event_info.h"
#include "online/match/round_result_log.h"

namespace korvel {

// The account id of the player on this phone: the player of every match, and the one whose
// result counts.
QString OnlinePlayerId();

// The number that an avatar id names, or none when it names none.
std::optional<int> AvatarNumber(const QString& avatar_id);

// What the room expects of a player.
enum class PlayerMatchState { CanPlay = 1, CanNotPlay = 2, WaitForResult = 3 };

// A deadline, in seconds and Unix seconds.
struct Timer {
  int StartDuration = 0;
  double StartTime = 0;
  double EndTime = 0;
  KORVEL_RECORD(Timer, StartDuration, StartTime, EndTime)
};

struct LevelsMaxXp {
  int level = 0;
  int max_xp = 0;  // The experience that completes the level.
  int prize = 0;   // Gems for reaching it.
  KORVEL_RECORD(LevelsMaxXp, level, max_xp, prize)
};

// One match, as the room's server side sends it. The queries change nothing, and what they
// return is a copy: an update replaces the whole record.
struct MatchInfo {
  struct Player {
    std::optional<int> AvatarNumber() const { return korvel::AvatarNumber(avatar_id); }

    PlayerMatchState state{};
    bool round_started = false;  // The server has opened the current round for this player.
    QString nick_name;
    QString avatar_id;  // A number, as text.
    QString id;         // The account id.
    int level = 0;
    int xp = 0;
    KORVEL_RECORD(Player, state, round_started, nick_name, avatar_id, id, level, xp)
  };

  struct MessageClass {
    QString room_id;
    int match_id = 0;
    QString message;
    QString sender_id;
    KORVEL_RECORD(MessageClass, room_id, match_id, message, sender_id)
  };

  struct PlayerRoundLog {
    int round_score = 0;
    QString id;
    std::vector<WordTimeLog> found_words;
    KORVEL_RECORD(PlayerRoundLog, round_score, id, found_words)
  };

  struct RoundLog {
    std::vector<PlayerRoundLog> players_logs;
    KORVEL_RECORD(RoundLog, players_logs)
  };

  struct PointRuleModel {
    int word_length = 0;
    int point = 0;  // For one word of that length.
    KORVEL_RECORD(PointRuleModel, word_length, point)
  };

  struct GeneratorRuleResponseModel {
    // Word length to points; where a length repeats, its first entry counts.
    std::map<int, int> GetWordsPointsAsDictionary() const;

    int min_word_length = 0;
    int max_word_length = 0;
    int max_founded_length = 0;
    int total_point = 0;
    std::vector<PointRuleModel> words_points;
    KORVEL_RECORD(GeneratorRuleResponseModel, min_word_length, max_word_length, max_founded_length,
                  total_point, words_points)
  };

  struct CurrentRoundGameplay {
    QString first_shuffle;
    GeneratorRuleResponseModel rule;
    std::vector<QString> words;
    QString main_word;
    bool play_voice = false;
    KORVEL_RECORD(CurrentRoundGameplay, first_shuffle, rule, words, main_word, play_voice)
  };

  struct PlayerMatchResult {
    QString id;
    int new_level = 0;
    int new_gem = 0;
    int new_xp = 0;
    int gem_prize = 0;
    LevelsMaxXp new_level_info;
    KORVEL_RECORD(PlayerMatchResult, id, new_level, new_gem, new_xp, gem_prize, new_level_info)
  };

  struct MatchResult {
    bool is_draw() const { return winner_id.isEmpty() && !match_spoiled; }

    QString winner_id;
    int winner_actor_id = 0;
    bool match_canceled = false;
    bool is_surrender = false;
    bool match_spoiled = false;  // Voided: nobody won or lost.
    int match_log_state = 0;     // 0 leaves it to the game to list the match as finished.
    std::vector<PlayerMatchResult> players_match_result;
    KORVEL_RECORD(MatchResult, winner_id, winner_actor_id, match_canceled, is_surrender,
                  match_spoiled, match_log_state, players_match_result)
  };

  std::optional<Player> GetPlayer() const;
  // The first player who is not this phone's; none while the room waits for one.
  std::optional<Player> GetOppponent() const;
  // The player's entry of the result, if the result has one.
  std::optional<PlayerMatchResult> GetPlayerMatchResult() const;
  // The configuration of the round now to be played, when the event names it.
  std::optional<RoundConfigModel> GetCurrentRoundConfig() const;

  // Over every round; a round without the player's log adds nothing.
  int GetPlayerTotalScore() const;
  int GetOpponentTotalScore() const;
  // Over rounds 0 to `round_id`, those that exist.
  int GetOpponentTotalScore(int round_id) const;

  std::optional<PlayerRoundLog> GetPlayerRoundLog(int round_id, const QString& player_id) const;
  // One per round that has a log of that player, in round order.
  std::vector<PlayerRoundLog> GetPlayerRoundsLogs(const QString& player_id) const;
  std::vector<PlayerRoundLog> GetThisPlayerRoundsLogs() const;
  // Round by round, in the order found.
  std::vector<QString> GetPlayerPrevRoundsFoundWords(const QString& player_id) const;

  int raise_id = 0;  // The order of updates within a room; 0 is unnumbered.
  QString room_id;
  int match_id = 0;
  std::vector<Player> players;
  std::vector<MessageClass> chats;    // Oldest first.
  std::vector<RoundLog> rounds_logs;  // By round number.
  int current_round_id = 0;           // From 0.
  CurrentRoundGameplay current_round_gameplay;
  bool is_match_finish = false;
  bool is_match_started = false;
  Timer match_timer;
  MatchResult match_result;
  EventInfo event_info;
  bool waiting_mode = false;  // There is no opponent yet.
  KORVEL_RECORD(MatchInfo, raise_id, room_id, match_id, players, chats, rounds_logs,
                current_round_id, current_round_gameplay, is_match_finish, is_match_started,
                match_timer, match_result, event_info, waiting_mode)
};

}  // namespace korvel
