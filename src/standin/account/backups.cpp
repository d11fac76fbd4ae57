#include "standin/account/backups.h"

#include "standin/text.h"

namespace korvel::standin {
namespace {

constexpr int kPlainJsonMethod = 1;

}  // namespace

Backups::Backups(Router& router, Accounts& accounts, Tokens& tokens, std::string salt)
    : accounts_(accounts), tokens_(tokens), salt_(std::move(salt)) {
  router.Post(AccountRoute("accounts/save-backup"), std::bind_front(&Backups::Save, this));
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

// An unknown device is no failure: the empty token sends the player on to the e-mail log-in.
Reply Backups::LookUp(const Request& request) {
  const auto account = accounts_.OnDevice(RequiredField(request, "device_id"));
  return JsonReply(account ? HandOver(*account) : Json{{"token", ""}});
}

std::string Backups::ProofOf(const std::string& backup) const { return Md5(backup + salt_); }

}  // namespace korvel::standin
