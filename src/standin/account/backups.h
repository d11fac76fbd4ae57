#pragma once

#include <string>

#include "standin/account/accounts.h"
#include "standin/account/tokens.h"

namespace korvel::standin {

// Takes a player's backups, and hands the latest back with the account.
class Backups {
 public:
  // The backups' salt, and that of the devices' proofs.
  Backups(Router& router, Accounts& accounts, Tokens& tokens, std::string salt,
          std::string proof_salt);

  // All that a device needs to play on the account: its details, a new token and its backup.
  Json HandOver(const Account& account);

 private:
  Reply Save(const Request& request);
  Reply LookUp(const Request& request);
  std::string ProofOf(const std::string& backup) const;

  Accounts& accounts_;
  Tokens& tokens_;
  std::string salt_;
  std::string proof_salt_;
};

}  // namespace korvel::standin
