#pragma once

#include <string>

#include "standin/account/accounts.h"
#include "standin/account/backups.h"
#include "standin/account/invitations.h"

namespace korvel::standin {

// Gives an account to a device that has no token.
class Registration {
 public:
  // What to do when the device already has an account here.
  enum class Earlier { kOffer, kReplace };

  Registration(Router& router, Accounts& accounts, Backups& backups, Invitations& invitations,
               std::string proof_salt);

  Json Register(const Request& request, Earlier earlier);

 private:
  Accounts& accounts_;
  Backups& backups_;
  Invitations& invitations_;
  std::string proof_salt_;
};

}  // namespace korvel::standin
