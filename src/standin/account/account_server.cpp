#include "standin/account/account_server.h"

namespace korvel::standin {

AccountServer::AccountServer(Router& router, Database& database, const Options& options,
                             const CatalogueServer& catalogue)
    : accounts(database),
      tokens(router, database),
      backups(router, accounts, tokens, options.backup_salt, options.proof_salt),
      invitations(router, database, tokens),
      welcome_offers(database),
      registration(router, accounts, backups, invitations, welcome_offers, options.proof_salt),
      start(router, accounts, tokens, invitations, registration, welcome_offers, catalogue,
            options.hash_placeholder),
      mailed_codes(database),
      email(router, accounts, tokens, backups, mailed_codes),
      gifts(router, database, tokens) {
  // Nobody reads reports or sends pushes here, so both are acknowledged and forgotten. A report
  // needs no token: it may be about failing to get one.
  router.Post(AccountRoute("reporter"), [](const Request& request) {
    RequiredField(request, "title");
    return JsonReply({{"status_code", kOk}});
  });
  router.Post("/push/user/register", [this](const Request& request) {
    tokens.Authenticate(request);
    RequiredField(request, "token");
    return Reply{kNoContent};
  });
}

}  // namespace korvel::standin
