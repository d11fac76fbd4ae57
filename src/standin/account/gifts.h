#pragma once

#include <string>

#include "standin/account/tokens.h"

namespace korvel::standin {

// Gift codes, in any case of letters. The game pays at the check and redeems afterwards.
class Gifts {
 public:
  Gifts(Router& router, Database& database, Tokens& tokens);

  // Makes sure that there is a code to try.
  void AddDefault();
  // An empty `app_version` admits every version.
  void Add(const std::string& code, int coins, const std::string& message,
           const std::string& app_version);

 private:
  Reply Check(const Request& request);
  Reply Redeem(const Request& request);
  Json GiftFor(const Request& request);

  Database& database_;
  Tokens& tokens_;
};

}  // namespace korvel::standin
