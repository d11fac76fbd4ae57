#include "standin/account/registration.h"

#include "standin/http/request.h"
#include "standin/text.h"

namespace korvel::standin {
namespace {

struct InvitationCodes {
  std::string own;
  std::string inviters;
};

// Both travel under one name: a player of the legacy server sends their own code first.
InvitationCodes CodesIn(const Request& request) {
  std::vector<std::string> codes = ValuesOf(request.fields, "invite_code");
  if (request.Field("old_user_id").empty()) codes.insert(codes.begin(), "");
  codes.resize(2);
  return {codes[0], codes[1]};
}

// An account that is not new makes the game offer a restore, and restoring an empty one (left by a
// registration whose reply got lost, say) would only wipe what the player has won since.
bool IsBlank(const Account& account) {
  return account.backup.empty() && account.email_address.empty();
}

}  // namespace

Registration::Registration(Router& router, Accounts& accounts, Backups& backups,
                           Invitations& invitations, WelcomeOffers& welcome_offers,
                           std::string proof_salt)
    : accounts_(accounts),
      backups_(backups),
      invitations_(invitations),
      welcome_offers_(welcome_offers),
      proof_salt_(std::move(proof_salt)) {
  router.Post(AccountRoute("accounts/pre_register"), [this](const Request& request) {
    return JsonReply(Register(request, Earlier::kOffer));
  });
  router.Post(AccountRoute("accounts"), [this](const Request& request) {
    return JsonReply(Register(request, Earlier::kReplace));
  });
}

Json Registration::Register(const Request& request, Earlier earlier) {
  const std::string device_id = ProvenDeviceId(request, proof_salt_);
  const InvitationCodes codes = CodesIn(request);
  auto account = earlier == Earlier::kOffer ? accounts_.OnDevice(device_id) : std::nullopt;

  const auto inviter = accounts_.WithInvitationCode(codes.inviters);
  const bool is_valid = inviter && !(account && account->id == inviter->id);
  if (!codes.inviters.empty() && !is_valid) throw Refusal{kBadRequest, "invalid invitation code"};

  if (!account) {
    account = accounts_.Create(codes.own);
    accounts_.PutOnDevice(account->id, device_id);
  }
  Json info = backups_.HandOver(*account);
  if (IsBlank(*account)) {
    info["is_new"] = true;
    info["offers"] = welcome_offers_.Give(account->id);
    if (inviter)
      info["invite_coin_gifts"] = invitations_.Accept(inviter->id, account->id, device_id);
  }
  return info;
}

}  // namespace korvel::standin
