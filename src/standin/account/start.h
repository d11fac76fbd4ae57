#pragma once

#include <functional>
#include <string>

#include "standin/account/registration.h"
#include "standin/catalogue/catalogue_server.h"

namespace korvel::standin {

// The request that the game sends once per run. It also registers a device that has no token.
class Start {
 public:
  Start(Router& router, Accounts& accounts, Tokens& tokens, Invitations& invitations,
        Registration& registration, WelcomeOffers& welcome_offers, const CatalogueServer& catalogue,
        std::string hash_placeholder);

  void SetPatch(Json patch) { patch_ = std::move(patch); }
  // Whether a campaign runs, for the reply's "cmp".
  void SetCampaignCheck(std::function<bool()> runs) { campaign_runs_ = std::move(runs); }

 private:
  Reply Answer(const Request& request);
  Json ReturningPlayer(const Request& request, const Account& account);

  Accounts& accounts_;
  Tokens& tokens_;
  Invitations& invitations_;
  Registration& registration_;
  WelcomeOffers& welcome_offers_;
  const CatalogueServer& catalogue_;
  std::string hash_placeholder_;
  Json patch_ = Json::object();
  std::function<bool()> campaign_runs_;
};

}  // namespace korvel::standin
