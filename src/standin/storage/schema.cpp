/*
 * Brings a database file to the current set of tables, whether it is empty, older or already
 * complete. CreateTables runs the fixed list of statements through Database::Run, then looks at
 * the columns of the tokens table and adds the one that older files lack. Running it again on a
 * finished file changes nothing.
 */
#include "standin/storage/schema.h"

#include "standin/clock.h"

namespace korvel::standin {
namespace {

// One statement to an entry, as Run compiles no more than the first, and an index after the table
// it is on. IF NOT EXISTS skips a table by its name alone, so a column added here reaches new
// files but not old ones, which need a step in CreateTables. WITHOUT ROWID makes SQLite refuse
// NULL in a primary key, so a part of a key that has no value needs the empty text. COLLATE NOCASE
// folds ASCII letters, so "Gift" and "GIFT" are one code. AUTOINCREMENT does not give out the
// number of a deleted row again.
constexpr const char* kStatements[] = {
    R"(CREATE TABLE IF NOT EXISTS accounts(
         id TEXT PRIMARY KEY,
         invitation_code TEXT NOT NULL UNIQUE,
         email_address TEXT UNIQUE,
         backup TEXT) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS devices(
         id TEXT PRIMARY KEY,
         account TEXT NOT NULL) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS tokens(
         digest TEXT PRIMARY KEY,
         account TEXT NOT NULL,
         expired INTEGER NOT NULL DEFAULT 0,
         expires_at INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS invitations(
         device TEXT PRIMARY KEY,
         invitee TEXT NOT NULL,
         invitee_paid INTEGER NOT NULL DEFAULT 0,
         inviter TEXT NOT NULL,
         inviter_paid INTEGER NOT NULL DEFAULT 0,
         coin_token TEXT NOT NULL) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS mailed_codes(
         email_address TEXT,
         account TEXT,
         digest TEXT NOT NULL,
         expires_at INTEGER NOT NULL,
         tries_left INTEGER NOT NULL,
         PRIMARY KEY(email_address, account)) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS gifts(
         code TEXT PRIMARY KEY COLLATE NOCASE,
         coins INTEGER NOT NULL,
         message TEXT NOT NULL,
         app_version TEXT NOT NULL) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS redeemed_gifts(
         code TEXT COLLATE NOCASE,
         account TEXT,
         PRIMARY KEY(code, account)) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS online_players(
         account TEXT PRIMARY KEY,
         nickname TEXT NOT NULL,
         pic_id INTEGER NOT NULL,
         level INTEGER NOT NULL,
         xp INTEGER NOT NULL,
         gems INTEGER NOT NULL,
         last_hint INTEGER NOT NULL,
         win_games INTEGER NOT NULL,
         draw_games INTEGER NOT NULL,
         lose_games INTEGER NOT NULL,
         all_games INTEGER NOT NULL,
         w3 INTEGER NOT NULL,
         w4 INTEGER NOT NULL,
         w5 INTEGER NOT NULL,
         w6 INTEGER NOT NULL,
         w7 INTEGER NOT NULL) WITHOUT ROWID)",
    // The running rooms, each as one record, so that they outlive a restart.
    R"(CREATE TABLE IF NOT EXISTS rooms(
         id TEXT PRIMARY KEY,
         record TEXT NOT NULL) WITHOUT ROWID)",
    // Each room an account made, for as long as its quota counts it.
    R"(CREATE TABLE IF NOT EXISTS room_creations(
         account TEXT NOT NULL,
         created_ms INTEGER NOT NULL))",
    R"(CREATE INDEX IF NOT EXISTS room_creations_by_account ON room_creations(account, created_ms))",
    // The last lines of each running room's chat, apart from its record, oldest first.
    R"(CREATE TABLE IF NOT EXISTS room_chats(
         number INTEGER PRIMARY KEY AUTOINCREMENT,
         room TEXT NOT NULL,
         line TEXT NOT NULL))",
    R"(CREATE INDEX IF NOT EXISTS room_chats_by_room ON room_chats(room, number))",
    R"(CREATE TABLE IF NOT EXISTS match_numbers(
         number INTEGER PRIMARY KEY AUTOINCREMENT,
         room TEXT NOT NULL UNIQUE))",
    R"(CREATE TABLE IF NOT EXISTS match_results(
         room TEXT,
         account TEXT,
         result TEXT NOT NULL,
         PRIMARY KEY(room, account)) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS finished_matches(
         room TEXT,
         account TEXT,
         number INTEGER NOT NULL,
         info TEXT NOT NULL,
         PRIMARY KEY(room, account)) WITHOUT ROWID)",
    R"(CREATE INDEX IF NOT EXISTS finished_matches_by_account ON finished_matches(account, number))",
    R"(CREATE TABLE IF NOT EXISTS finished_rounds(
         room TEXT PRIMARY KEY,
         rounds_logs TEXT NOT NULL) WITHOUT ROWID)",
    // Each paid order of gems, booked once to its account.
    R"(CREATE TABLE IF NOT EXISTS gem_orders(
         order_id TEXT PRIMARY KEY,
         account TEXT NOT NULL,
         gems INTEGER NOT NULL) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS welcome_offers(
         account TEXT PRIMARY KEY,
         given_at INTEGER NOT NULL) WITHOUT ROWID)",
};

// The name has to match exactly, case included. A table that does not exist has no rows to list,
// which gives false as well.
bool HasColumn(Database& database, const char* table, const std::string& column) {
  for (const Row& row : database.Run(("PRAGMA table_info(" + std::string(table) + ")").c_str())) {
    // Each row describes one column of the table: 0 is its position, 1 its name.
    if (row.Text(1) == column) return true;
  }
  return false;
}

}  // namespace

void CreateTables(Database& database) {
  // Comes first, so that the tokens table exists when its columns are looked up. In a new file it
  // already has expires_at by then, and the step below is skipped.
  for (const char* statement : kStatements) database.Run(statement);
  // Tokens of files from before they had a lifetime count as expired from now on, which the game
  // renews.
  if (!HasColumn(database, "tokens", "expires_at")) {
    // SQLite adds a NOT NULL column only with a default other than NULL, so the rows there get 0
    // at first and the time of the upgrade from the UPDATE. The two belong in one transaction:
    // with the column kept but the UPDATE lost, the next run would find the column and leave the
    // zeros.
    database.Run("ALTER TABLE tokens ADD COLUMN expires_at INTEGER NOT NULL DEFAULT 0");
    database.Run("UPDATE tokens SET expires_at = ?", {UtcNow()});
  }
}

}  // namespace korvel::standin
