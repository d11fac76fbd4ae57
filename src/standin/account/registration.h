#pragma once

#include <string>

#include "standin/account/accounts.h"
#include "standin/account/backups.h"
#include "standin/account/invitations.h"
#include "standin/account/welcome_offers.h"

namespace korvel::standin {

// Gives an account to a device that has no token.
class Registration {
 public:
  // What to do when the device already has an account here.
  enum class Earlier { kOffer, kReplace };

  Registration(Router& router, Accounts& accounts, Backups& backups, Invitations& invitations,
               WelcomeOffers& welcome_offers, std::string proof_salt);

  Json Register(const Request& request, Earlier earlier);

 private:
  Accounts& accounts_;
  Backups& backups_;
  Invitations& invitations_;
  WelcomeOffers& welcome_offers_;
  std::string proof_salt_;
};

}  // namespace korvel::standin
