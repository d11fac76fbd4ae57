#pragma once

#include "standin/account/accounts.h"
#include "standin/account/backups.h"
#include "standin/account/mailed_codes.h"
#include "standin/account/tokens.h"

namespace korvel::standin {

// Adds an e-mail address to an account, and logs another device in by it.
class Email {
 public:
  Email(Router& router, Accounts& accounts, Tokens& tokens, Backups& backups, MailedCodes& codes);

 private:
  Reply MailVerificationCode(const Request& request);
  Reply Verify(const Request& request);
  Reply MailLoginCode(const Request& request);
  Reply LogIn(const Request& request);

  void RequireFreeFor(const std::string& account_id, const std::string& address);
  Account OwnerOf(const std::string& address);

  Accounts& accounts_;
  Tokens& tokens_;
  Backups& backups_;
  MailedCodes& codes_;
};

}  // namespace korvel::standin
