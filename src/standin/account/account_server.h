/*
 * Builds the account topics over one shared router and database.
 */
#pragma once

#include "standin/account/email.h"
#include "standin/account/gifts.h"
#include "standin/account/start.h"

namespace korvel::standin {

// Each topic adds its own routes.
struct AccountServer {
  AccountServer(Router& router, Database& database, const Options& options,
                const CatalogueServer& catalogue);

  // Members are constructed in this order, so each has to stand below those it takes: Backups
  // keeps references to accounts and tokens.
  Accounts accounts;
  Tokens tokens;
  Backups backups;
  Invitations invitations;
  WelcomeOffers welcome_offers;
  Registration registration;
  Start start;
  MailedCodes mailed_codes;
  Email email;
  Gifts gifts;
};

}  // namespace korvel::standin
