#pragma once

#include <QString>
#include <vector>

#include "engine/data/record.h"
#include "online/match/match_info.h"

namespace korvel {

// The round logs of a finished match, fetched when its page opens.
struct FinishedMatchExtraInfo {
  FinishedMatchExtraInfo() = default;
  explicit FinishedMatchExtraInfo(std::vector<MatchInfo::RoundLog> logs)
      : rounds_logs(std::move(logs)) {}

  // For each round, the first log of the player (of anyone else, with `opponent`), in round order.
  std::vector<MatchInfo::PlayerRoundLog> GetRounds(bool opponent) const;
  std::vector<MatchInfo::PlayerRoundLog> GetPlayerRounds() const { return GetRounds(false); }
  std::vector<MatchInfo::PlayerRoundLog> GetOpponentRounds() const { return GetRounds(true); }

  std::vector<MatchInfo::RoundLog> rounds_logs;
  KORVEL_RECORD(FinishedMatchExtraInfo, rounds_logs)
};

// A finished match, as the init reply lists it or as the game makes it from the last update.
struct FinishedMatchInfo {
  // Sums over the attached round logs; 0 without them.
  int GetPlayerScore() const;
  int GetOpponentScore() const;
  static int GetScore(const std::vector<MatchInfo::PlayerRoundLog>& rounds_log);

  void FillExtraInfo(FinishedMatchExtraInfo info) {
    extra_info = std::move(info);
    extra_info_exist = true;
  }

  QString room_id;
  QString opponent_nickname;
  QString opponent_avatar;
  QString winner_id;
  int opponent_level = 0;
  bool match_canceled = false;
  bool match_spoiled = false;
  QString opponent_id;
  bool is_surrender = false;
  EventInfo event_info;
  bool extra_info_exist = false;  // The round logs are attached.
  KORVEL_RECORD(FinishedMatchInfo, room_id, opponent_nickname, opponent_avatar, winner_id,
                opponent_level, match_canceled, match_spoiled, opponent_id, is_surrender,
                event_info, extra_info_exist)

  FinishedMatchExtraInfo extra_info;  // Not sent: attached by FillExtraInfo.
};

}  // namespace korvel
