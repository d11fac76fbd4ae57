#include "standin/game/online_players.h"

namespace korvel::standin {
namespace {

constexpr char kColumns[] =
    "nickname, pic_id, level, xp, gems, last_hint, win_games, draw_games, lose_games, all_games, "
    "w3, w4, w5, w6, w7";

Json Parsed(const std::string& text) { return Json::parse(text, nullptr, false); }

}  // namespace

OnlinePlayer OnlinePlayers::Get(const std::string& account) {
  const std::string query =
      std::string("SELECT ") + kColumns + " FROM online_players WHERE account = ?";
  const std::optional<Row> row = database_.First(query.c_str(), {account});
  if (!row) {
    OnlinePlayer player{.account = account,
                        .nickname = "بازیکن " + accounts_.Get(account).invitation_code,
                        .standing = {.gems = match_rules::kStartGems}};
    Save(player);
    return player;
  }
  OnlinePlayer player{.account = account, .nickname = row->Text(0)};
  const auto number = [&](int column) { return static_cast<int>(row->Number(column)); };
  player.pic_id = number(1);
  player.standing = {number(2), number(3), number(4)};
  player.last_hint = number(5);
  player.win_games = number(6);
  player.draw_games = number(7);
  player.lose_games = number(8);
  player.all_games = number(9);
  for (int length = 0; length < std::ssize(player.words); ++length) {
    player.words[length] = number(10 + length);
  }
  return player;
}

void OnlinePlayers::Save(const OnlinePlayer& player) {
  const std::string statement = std::string("REPLACE INTO online_players(account, ") + kColumns +
                                ") VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
  const auto& [level, xp, gems] = player.standing;
  const auto& w = player.words;
  database_.Run(statement.c_str(),
                {player.account, player.nickname, player.pic_id, level, xp, gems, player.last_hint,
                 player.win_games, player.draw_games, player.lose_games, player.all_games, w[0],
                 w[1], w[2], w[3], w[4]});
}

std::vector<Json> OnlinePlayers::Booking(const std::string& room) {
  std::vector<Json> results;
  for (const Row& row : database_.Run("SELECT result FROM match_results WHERE room = ?", {room})) {
    results.push_back(Parsed(row.Text(0)));
  }
  return results;
}

void OnlinePlayers::Book(const std::string& room, const std::string& account, const Json& result) {
  database_.Run("INSERT INTO match_results(room, account, result) VALUES(?, ?, ?)",
                {room, account, result.dump()});
}

std::optional<std::string> OnlinePlayers::GemOrderAccount(const std::string& order_id) {
  const std::optional<Row> row =
      database_.First("SELECT account FROM gem_orders WHERE order_id = ?", {order_id});
  if (!row) return std::nullopt;
  return row->Text(0);
}

void OnlinePlayers::AddGemOrder(const std::string& order_id, const std::string& account, int gems) {
  database_.Run("INSERT INTO gem_orders(order_id, account, gems) VALUES(?, ?, ?)",
                {order_id, account, gems});
}

void OnlinePlayers::AddFinished(const std::string& room, const std::string& account,
                                const Json& info) {
  database_.Run(
      "REPLACE INTO finished_matches(room, account, number, info) "
      "VALUES(?, ?, (SELECT COALESCE(MAX(number), 0) + 1 FROM finished_matches), ?)",
      {room, account, info.dump()});
}

std::vector<Json> OnlinePlayers::Finished(const std::string& account, int most) {
  std::vector<Json> finished;
  for (const Row& row : database_.Run(
           "SELECT info FROM finished_matches WHERE account = ? ORDER BY number DESC LIMIT ?",
           {account, most})) {
    finished.push_back(Parsed(row.Text(0)));
  }
  return finished;
}

void OnlinePlayers::SaveRounds(const std::string& room, const Json& rounds_logs) {
  database_.Run("REPLACE INTO finished_rounds(room, rounds_logs) VALUES(?, ?)",
                {room, rounds_logs.dump()});
}

std::optional<Json> OnlinePlayers::Rounds(const std::string& room, const std::string& account) {
  const std::optional<Row> row = database_.First(
      "SELECT rounds_logs FROM finished_rounds JOIN finished_matches USING(room) "
      "WHERE room = ? AND account = ?",
      {room, account});
  if (!row) return std::nullopt;
  return Parsed(row->Text(0));
}

}  // namespace korvel::standin
