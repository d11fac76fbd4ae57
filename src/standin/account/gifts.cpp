/*
 * Looks gift codes up in one table and keeps who has redeemed them in another. A check refuses a
 * code that the account has redeemed and writes nothing; redeeming records the pair of code and
 * account. Both take the gift from the same lookup, which also turns away unknown codes and other
 * app versions.
 */
#include "standin/account/gifts.h"

#include "standin/account/accounts.h"

namespace korvel::standin {
namespace {

constexpr char kDefaultCode[] = "korvel";
constexpr int kDefaultCoins = 200;

constexpr int kErrorAlreadyUsed = 2;
constexpr int kErrorOtherVersion = 3;

}  // namespace

Gifts::Gifts(Router& router, Database& database, Tokens& tokens)
    : database_(database), tokens_(tokens) {
  router.Get(AccountRoute("accounts/gifts/check/*"), std::bind_front(&Gifts::Check, this));
  router.Get(AccountRoute("accounts/gifts/*"), std::bind_front(&Gifts::Redeem, this));
}

void Gifts::AddDefault() {
  // A row already stored under this code stays as it is, so coins or a message set for it through
  // Add survive another call.
  if (!database_.First("SELECT 1 FROM gifts WHERE code = ?", {kDefaultCode})) {
    Add(kDefaultCode, kDefaultCoins, "", "");
  }
}

void Gifts::Add(const std::string& code, int coins, const std::string& message,
                const std::string& app_version) {
  database_.Run("REPLACE INTO gifts(code, coins, message, app_version) VALUES(?, ?, ?, ?)",
                {code, coins, message, app_version});
}

Reply Gifts::Check(const Request& request) {
  if (database_.First("SELECT 1 FROM redeemed_gifts WHERE code = ? AND account = ?",
                      {PathArgument(request), tokens_.Authenticate(request)})) {
    throw Refusal{kForbidden, "gift code already used", kErrorAlreadyUsed};
  }
  return JsonReply(GiftFor(request));
}

// Succeeds a second time too: it pays nothing, and the game repeats it when the reply gets lost.
Reply Gifts::Redeem(const Request& request) {
  const std::string account_id = tokens_.Authenticate(request);
  // Looked up before the write, so that an unknown code or one for another version leaves no
  // redemption behind.
  const Json gift = GiftFor(request);
  database_.Run("REPLACE INTO redeemed_gifts(code, account) VALUES(?, ?)",
                {PathArgument(request), account_id});
  return JsonReply(gift);
}

Json Gifts::GiftFor(const Request& request) {
  // The third column is 1 if the gift's version is empty or equals the Ver header, otherwise 0. A
  // gift for "2.1" gives 1 to a game that sends "2.1" and 0 to one that sends "2.0", which tells a
  // wrong version from an unknown code.
  const auto gift =
      database_.First("SELECT coins, message, app_version IN ('', ?) FROM gifts WHERE code = ?",
                      {request.Header("Ver"), PathArgument(request)});
  if (!gift) throw Refusal{kNotFound, "unknown gift code"};
  if (!gift->Number(2)) throw Refusal{kForbidden, "not for this version", kErrorOtherVersion};
  return {{"coin", gift->Number(0)}, {"message", gift->Text(1)}};
}

}  // namespace korvel::standin
