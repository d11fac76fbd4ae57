#include "standin/account/backups.h"

#include "standin/text.h"

namespace korvel::standin {
namespace {

constexpr int kPlainJsonMethod = 1;
// The form, with the backup percent-encoded in it: several times the largest that a game makes.
constexpr size_t kMaxSaved = 1 << 20;

}  // namespace

Backups::Backups(Router& router, Accounts& accounts, Tokens& tokens, std::string salt,
                 std::string proof_salt)
    : accounts_(accounts),
      tokens_(tokens),
      salt_(std::move(salt)),
      proof_salt_(std::move(proof_salt)) {
  router.Post(AccountRoute("accounts/save-backup"), std::bind_front(&Backups::Save, this));
  router.LimitBody(AccountRoute("accounts/save-backup"), kMaxSaved);
  router.Get(AccountRoute("accounts/backups"), std::bind_front(&Backups::LookUp, this));
}

Json Backups::HandOver(const Account& account) {
  Json info = UserInfo(account);
  info["token"] = tokens_.Issue(account.id);
  if (!account.backup.empty()) {
    info["backup"] = account.backup;
    info["backup_hash"] = ProofOf(account.backup);
    info["backup_method"] = kPlainJsonMethod;
  }
  return info;
}

Reply Backups::Save(const Request& request) {
  const std::string account_id = tokens_.Authenticate(request);
  const std::string backup = RequiredField(request, "backup");
  if (request.Field("method") != std::to_string(kPlainJsonMethod)) {
    throw Refusal{kUnprocessable, "unknown backup method"};
  }
  // Despite its name, this field carries the proof.
  if (request.Field("application_id") != ProofOf(backup)) {
    throw Refusal{kUnprocessable, "wrong proof"};
  }
  accounts_.SetBackup(account_id, backup);
  return {kNoContent};
}

// The reply carries a token, so the device must prove itself as it does when it registers. An
// unknown device is no failure: the empty token sends the player on to the e-mail log-in.
Reply Backups::LookUp(const Request& request) {
  const auto account = accounts_.OnDevice(ProvenDeviceId(request, proof_salt_));
  return JsonReply(account ? HandOver(*account) : Json{{"token", ""}});
}

std::string Backups::ProofOf(const std::string& backup) const { return Md5(backup + salt_); }

}  // namespace korvel::standin
