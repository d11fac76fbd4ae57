#pragma once

#include <QString>
#include <vector>

#include "engine/data/record.h"
#include "online/match/event_info.h"
#include "online/match/round_result_log.h"

namespace korvel {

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

// One match, as the room sends it.
struct MatchInfo {
  struct Player {
    PlayerMatchState state{};
    bool round_started = false;
    QString nick_name;
    QString avatar_id;
    QString id;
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
    int point = 0;
    KORVEL_RECORD(PointRuleModel, word_length, point)
  };

  struct GeneratorRuleResponseModel {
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
    bool match_spoiled = false;
    int match_log_state = 0;  // 0 leaves it to the game to list the match as finished.
    std::vector<PlayerMatchResult> players_match_result;
    KORVEL_RECORD(MatchResult, winner_id, winner_actor_id, match_canceled, is_surrender,
                  match_spoiled, match_log_state, players_match_result)
  };

  int raise_id = 0;  // The order of updates within a room; 0 is unnumbered.
  QString room_id;
  int match_id = 0;
  std::vector<Player> players;
  std::vector<MessageClass> chats;
  std::vector<RoundLog> rounds_logs;
  int current_round_id = 0;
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
