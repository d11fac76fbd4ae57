/*
 * Keeps one row per invited device, with a paid mark for each side and a random token that stands
 * for the inviter's coins. Accept writes the row at registration, and DueToInviter lists the
 * tokens still unpaid. The game then confirms through the two routes, which set the marks and so
 * end the offers.
 */
#include "standin/account/invitations.h"

#include "standin/account/accounts.h"
#include "standin/client_json.h"
#include "standin/text.h"

namespace korvel::standin {
namespace {

constexpr int kInviteeCoins = 100;
constexpr int kInviterCoins = 150;
constexpr int kCoinTokenLength = 24;

}  // namespace

Invitations::Invitations(Router& router, Database& database, Tokens& tokens)
    : database_(database), tokens_(tokens) {
  router.Post(AccountRoute("accounts/clear-invite-coin"),
              std::bind_front(&Invitations::ConfirmInviteePaid, this));
  router.Post(AccountRoute("accounts/coin-tokens/deliver"),
              std::bind_front(&Invitations::ConfirmInviterPaid, this));
}

int Invitations::Accept(const std::string& inviter_id, const std::string& invitee_id,
                        const std::string& device_id) {
  // When the device is known, only the invitee changes: the first inviter, the first token and
  // both paid marks stay, and the new random token is dropped. Registering again therefore earns
  // the inviter nothing more, and the invitee is offered 100 coins only while invitee_paid is
  // unset. The statement returns a row whether it inserts or updates, which value() relies on.
  const auto invitation = database_.First(
      "INSERT INTO invitations(device, invitee, inviter, coin_token) VALUES(?, ?, ?, ?) "
      "ON CONFLICT(device) DO UPDATE SET invitee = excluded.invitee RETURNING invitee_paid",
      {device_id, invitee_id, inviter_id, RandomHex(kCoinTokenLength)});
  return invitation.value().Number(0) ? 0 : kInviteeCoins;
}

Json Invitations::DueToInviter(const std::string& account_id) {
  Json coin_tokens = Json::array();
  for (const Row& row :
       database_.Run("SELECT coin_token FROM invitations WHERE inviter = ? AND NOT inviter_paid",
                     {account_id})) {
    coin_tokens.push_back(row.Text(0));
  }
  // Two unpaid invitations give 300 coins and two tokens. Reading marks nothing as paid, so the
  // same sum is offered until the tokens come back.
  return {{"invite_coin_gifts", coin_tokens.size() * kInviterCoins}, {"coin_tokens", coin_tokens}};
}

Reply Invitations::ConfirmInviteePaid(const Request& request) {
  database_.Run("UPDATE invitations SET invitee_paid = 1 WHERE invitee = ?",
                {tokens_.Authenticate(request)});
  return {kNoContent};
}

// A token delivered before is confirmed again, since the game sends it until it hears back.
Reply Invitations::ConfirmInviterPaid(const Request& request) {
  const std::string account_id = tokens_.Authenticate(request);
  const Json sent = ParseClientJson(request.Field("tokens"));
  if (!sent.is_array()) throw Refusal{kUnprocessable, "tokens is not a list"};

  Json confirmed = Json::array();
  for (const Json& token : sent) {
    // The inviter is part of the condition, so an account can confirm only its own tokens. Rows
    // already paid match as well. An entry that is no string or matches no row is left out of the
    // reply without failing the rest.
    if (token.is_string() && database_.First("UPDATE invitations SET inviter_paid = 1 "
                                             "WHERE inviter = ? AND coin_token = ? RETURNING 1",
                                             {account_id, token.get<std::string>()})) {
      confirmed.push_back(token);
    }
  }
  return JsonReply({{"tokens", confirmed}});
}

}  // namespace korvel::standin
