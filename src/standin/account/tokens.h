#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "standin/http/router.h"
#include "standin/storage/database.h"

namespace korvel::standin {

// Access tokens. Only their digests are stored, so every sign-in gets a new one, and an account may
// have several: a log-in elsewhere never costs the first device its profile. Each expires after its
// lifetime, and the refresh route renews it once, within kRenewable after that.
class Tokens {
 public:
  static constexpr std::chrono::seconds kLifetime = std::chrono::days(30);
  static constexpr std::chrono::seconds kRenewable = std::chrono::days(30);

  Tokens(Router& router, Database& database);

  static bool IsSentWith(const Request& request);

  // For the tokens issued from now on.
  void SetLifetime(std::chrono::seconds lifetime) { lifetime_ = lifetime; }

  std::string Issue(const std::string& account_id);
  void Expire(const std::string& token);

  // The caller's account id. Refuses an unknown or expired token with 401.
  std::string Authenticate(const Request& request);
  // The account of a token that is known and not expired.
  std::optional<std::string> AccountOf(const std::string& token);

  Reply Refresh(const Request& request);

 private:
  Database& database_;
  std::chrono::seconds lifetime_ = kLifetime;
};

}  // namespace korvel::standin
