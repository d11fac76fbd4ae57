#pragma once

#include <string>

#include "standin/http/router.h"
#include "standin/storage/database.h"

namespace korvel::standin {

// The special offer that each new account gets: it comes with the registration, and the start
// reply lists it, with the time it has left, until it runs out.
class WelcomeOffers {
 public:
  static constexpr std::int64_t kDuration = 2 * 24 * 60 * 60;

  explicit WelcomeOffers(Database& database) : database_(database) {}

  // For the reply that made the account.
  Json Give(const std::string& account_id);
  // What the account holds now.
  Json Running(const std::string& account_id);

 private:
  Database& database_;
};

}  // namespace korvel::standin
