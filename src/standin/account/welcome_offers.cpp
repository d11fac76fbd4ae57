/*
 * Records when an account was given its welcome offer and works out from that how long it still
 * runs. Nothing is deleted at the end: the offer just stops being listed.
 */
#include "standin/account/welcome_offers.h"

#include "standin/clock.h"

namespace korvel::standin {
namespace {

// Seconds before the end at which the game reminds the player.
const Json kReminders = Json::array({24 * 60 * 60, 60 * 60, 30 * 60});

Json Offer(std::int64_t left) {
  return {{"oid", "welcome"},
          {"sku", "korvel_coin_spo_24900t"},
          {"id", "welcome_2500"},
          {"et", left},
          {"cc", 2500},
          {"pr", "24,900"},
          {"ty", 0},
          {"ln", kReminders},
          {"ot", 0},
          {"motivateText", ""},
          {"gemCount", 0}};
}

}  // namespace

Json WelcomeOffers::Give(const std::string& account_id) {
  // A repeated call keeps the first time, so it does not lengthen what Running reports.
  database_.Run("INSERT OR IGNORE INTO welcome_offers(account, given_at) VALUES(?, ?)",
                {account_id, UtcNow()});
  return Offer(kDuration);
}

Json WelcomeOffers::Running(const std::string& account_id) {
  const std::optional<Row> row =
      database_.First("SELECT given_at FROM welcome_offers WHERE account = ?", {account_id});
  // Given 100000 seconds ago, the offer has 172800 - 100000 = 72800 left. An account without a row
  // gets 0 and so an empty list.
  const std::int64_t left = row ? row->Number(0) + kDuration - UtcNow() : 0;
  return left > 0 ? Json::array({Offer(left)}) : Json::array();
}

}  // namespace korvel::standin
