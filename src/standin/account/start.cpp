/*
 * Builds the reply to the game's first request on top of the client configuration. A request with
 * a token gets its account's details, the coins due for invitations and the running offer; one
 * without goes through registration. The patch is laid over the finished reply.
 */
#include "standin/account/start.h"

#include "standin/client_config.h"

namespace korvel::standin {
namespace {

// Sent with every reply; the game remembers the id and shows it once.
Json WelcomeMessage() {
  // As the game goes by the id, a changed text needs a new one to reach players who have seen
  // this.
  return {{"Id", 1},
          {"Title", "خوش آمدید!"},
          {"Message",
           "اینجا باغ کلمات است!>"
           "حروف را به هم وصل کنید،>"
           "کلمه بسازید و سکه بگیرید."},
          {"IsRepeat", 0},
          {"ShwRuv", 1}};
}

}  // namespace

Start::Start(Router& router, Accounts& accounts, Tokens& tokens, Invitations& invitations,
             Registration& registration, WelcomeOffers& welcome_offers,
             const CatalogueServer& catalogue, std::string hash_placeholder)
    : accounts_(accounts),
      tokens_(tokens),
      invitations_(invitations),
      registration_(registration),
      welcome_offers_(welcome_offers),
      catalogue_(catalogue),
      hash_placeholder_(std::move(hash_placeholder)) {
  router.Post(AccountRoute("app/init"), std::bind_front(&Start::Answer, this));
}

Reply Start::Answer(const Request& request) {
  Json reply = ClientConfig();
  reply["so"] = Json::array();
  // Only the presence of a token is asked here. One that is unknown or expired ends in a 401 from
  // Authenticate and does not fall through to registration.
  if (Tokens::IsSentWith(request)) {
    const Account account = accounts_.Get(tokens_.Authenticate(request));
    reply["ui"] = ReturningPlayer(request, account);
    reply["so"] = welcome_offers_.Running(account.id);
  } else {
    reply["ui"] = registration_.Register(request, Registration::Earlier::kOffer);
  }
  reply["exp"] = {{"exp", false}};
  reply["sv"] = catalogue_.Version();
  reply["msg"] = Json::array({WelcomeMessage()});
  reply["r"] = "";
  // The check may not have been set, and calling an empty std::function throws.
  reply["cmp"] = campaign_runs_ && campaign_runs_() ? "1" : "0";
  reply["dof"] = 1;  // The offer wall is off.
  // Must stay last, so that the patch wins over everything set above. It is a JSON merge patch:
  // {"dof": 0, "r": null} changes the first member and removes the second, and an array is
  // replaced whole.
  reply.merge_patch(patch_);
  return JsonReply(reply);
}

Json Start::ReturningPlayer(const Request& request, const Account& account) {
  if (request.Field("hash") != hash_placeholder_)
    throw Refusal{kUnprocessable, "wrong placeholder"};
  Json info = UserInfo(account);
  info.update(invitations_.DueToInviter(account.id));
  return info;
}

}  // namespace korvel::standin
