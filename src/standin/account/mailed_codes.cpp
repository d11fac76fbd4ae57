/*
 * Stores the digest of a mailed code together with its address, account, end time and remaining
 * tries, and checks a guess against that row. The code itself is kept only in memory, for
 * LastMailedTo, and printed to standard error.
 */
#include "standin/account/mailed_codes.h"

#include <iostream>

#include "standin/clock.h"
#include "standin/text.h"

namespace korvel::standin {
namespace {

constexpr int kCodeLength = 6;
constexpr std::string_view kDigits = "123456789";  // The game's number field might drop a zero.
constexpr std::chrono::seconds kLifetime = std::chrono::minutes(10);
constexpr int kTries = 5;

}  // namespace

void MailedCodes::Mail(const std::string& email_address, const std::string& account_id) {
  const std::string code = RandomText(kCodeLength, kDigits);
  // Mailing again writes a fresh row, with a new ten minutes and five new tries.
  database_.Run(
      "REPLACE INTO mailed_codes(email_address, account, digest, expires_at, tries_left) "
      "VALUES(?, ?, ?, ?, ?)",
      {email_address, account_id, Sha256(code), UtcNow() + kLifetime.count(), kTries});
  last_mailed_[email_address] = code;
  std::cerr << "stand-in: the code mailed to " + email_address + " is " + code + "\n";
}

MailedCodes::Verdict MailedCodes::Use(const std::string& email_address,
                                      const std::string& account_id, const std::string& code) {
  // Checking and counting are one statement, so no guess goes uncounted. A right code sets
  // tries_left to 0 and cannot be used twice; a wrong one takes 1 off. After five wrong guesses
  // the row no longer matches, and even the right code gets kExpired.
  const auto mailed = database_.First(
      "UPDATE mailed_codes SET tries_left = IIF(digest = ?1, 0, tries_left - 1) "
      "WHERE email_address = ?2 AND account = ?3 AND expires_at > ?4 AND tries_left > 0 "
      "RETURNING digest = ?1",
      {Sha256(code), email_address, account_id, UtcNow()});
  if (!mailed) return Verdict::kExpired;
  return mailed->Number(0) ? Verdict::kRight : Verdict::kWrong;
}

void MailedCodes::ExpireAll() { database_.Run("UPDATE mailed_codes SET expires_at = 0"); }

std::string MailedCodes::LastMailedTo(const std::string& email_address) const {
  // Mail keeps the address as it is given, so this finds only those that were passed to it in
  // lower case, as Email does.
  const auto mailed = last_mailed_.find(Lowered(email_address));
  return mailed == last_mailed_.end() ? "" : mailed->second;
}

}  // namespace korvel::standin
