#pragma once

#include <map>
#include <string>

#include "standin/storage/database.h"

namespace korvel::standin {

// One-time codes that tie an e-mail address to an account. The mail is a line on standard error.
class MailedCodes {
 public:
  enum class Verdict { kRight, kWrong, kExpired };

  explicit MailedCodes(Database& database) : database_(database) {}

  void Mail(const std::string& email_address, const std::string& account_id);
  // A code that was used, guessed at too often or never mailed counts as expired.
  Verdict Use(const std::string& email_address, const std::string& account_id,
              const std::string& code);

  void ExpireAll();
  std::string LastMailedTo(const std::string& email_address) const;

 private:
  Database& database_;
  std::map<std::string, std::string> last_mailed_;
};

}  // namespace korvel::standin
