/*
 * Issues random tokens, finds the account behind one by its digest, and swaps an old one for a new
 * one. The token itself leaves only as Issue's return value, so a lost one cannot be read back
 * from the table.
 */
#include "standin/account/tokens.h"

#include "standin/account/accounts.h"
#include "standin/clock.h"
#include "standin/text.h"

namespace korvel::standin {
namespace {

constexpr int kTokenLength = 64;

std::string TokenOf(const Request& request) { return request.Header("Authorization"); }

}  // namespace

Tokens::Tokens(Router& router, Database& database) : database_(database) {
  router.Get(AccountRoute("accounts/token/refresh"), std::bind_front(&Tokens::Refresh, this));
}

bool Tokens::IsSentWith(const Request& request) {
  const std::string token = TokenOf(request);
  // The text "null" counts as no token, so such a request is treated like one from an unregistered
  // device.
  return !token.empty() && token != "null";
}

std::string Tokens::Issue(const std::string& account_id) {
  std::string token = RandomHex(kTokenLength);
  // The end time is fixed here; a later SetLifetime does not move it.
  database_.Run("INSERT INTO tokens(digest, account, expires_at) VALUES(?, ?, ?)",
                {Sha256(token), account_id, UtcNow() + lifetime_.count()});
  return token;
}

void Tokens::Expire(const std::string& token) {
  // Sets a mark and leaves expires_at alone. AccountOf heeds the mark, while Refresh goes by the
  // time only.
  database_.Run("UPDATE tokens SET expired = 1 WHERE digest = ?", {Sha256(token)});
}

std::string Tokens::Authenticate(const Request& request) {
  std::optional<std::string> account = AccountOf(TokenOf(request));
  if (!account) throw Refusal{kUnauthorized, "unknown or expired token"};
  return *account;
}

std::optional<std::string> Tokens::AccountOf(const std::string& token) {
  const auto row = database_.First(
      "SELECT account FROM tokens WHERE digest = ? AND NOT expired AND expires_at > ?",
      {Sha256(token), UtcNow()});
  if (!row) return std::nullopt;
  return row->Text(0);
}

// A token is renewed once, and only while it lives: until kRenewable after its lifetime. The one
// renewed is gone, so that a token that was taken cannot be kept alive for ever.
Reply Tokens::Refresh(const Request& request) {
  const std::string token = TokenOf(request);
  const auto row =
      database_.First("DELETE FROM tokens WHERE digest = ? AND expires_at > ? RETURNING account",
                      {Sha256(token), UtcNow() - kRenewable.count()});
  if (!row) throw Refusal{kUnauthorized, "unknown, renewed or long expired token"};
  return JsonReply({{"token", Issue(row->Text(0))}});
}

}  // namespace korvel::standin
