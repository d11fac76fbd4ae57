#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "standin/account/accounts.h"
#include "standin/rooms/match_rules.h"

namespace korvel::standin {

// A player of the online mode, as the game server keeps it.
struct OnlinePlayer {
  std::string account;
  std::string nickname;
  int pic_id = 0;
  match_rules::Standing standing;
  int last_hint = 0;  // Hints delivered so far.
  int win_games = 0;
  int draw_games = 0;
  int lose_games = 0;
  int all_games = 0;
  std::array<int, 5> words{};  // Found in matches, by length from 3 to 7 letters.
};

// The online players and what their matches left: the finished matches and, once a room, the
// prizes booked. Statements run inside the caller's transaction.
class OnlinePlayers {
 public:
  OnlinePlayers(Database& database, Accounts& accounts)
      : database_(database), accounts_(accounts) {}

  // Made on first use, with the account's name.
  OnlinePlayer Get(const std::string& account);
  void Save(const OnlinePlayer& player);

  // The prizes of a room's players, once booked: the players' match results.
  std::vector<Json> Booking(const std::string& room);
  void Book(const std::string& room, const std::string& account, const Json& result);

  // The account that a paid order of gems was booked to, if it was.
  std::optional<std::string> GemOrderAccount(const std::string& order_id);
  void AddGemOrder(const std::string& order_id, const std::string& account, int gems);

  // What the init reply lists, newest first.
  void AddFinished(const std::string& room, const std::string& account, const Json& info);
  std::vector<Json> Finished(const std::string& account, int most);
  void SaveRounds(const std::string& room, const Json& rounds_logs);
  // Only for a player of that room.
  std::optional<Json> Rounds(const std::string& room, const std::string& account);

 private:
  Database& database_;
  Accounts& accounts_;
};

}  // namespace korvel::standin
