/*
 * Handles two exchanges that each take two requests: a signed-in player proves an address and gets
 * it put on the account, and another device then logs in by that address. In both, the first
 * request has MailedCodes mail a code for an address and account, and the second spends it. The
 * first exchange takes the account from the token, the second from the address alone.
 */
#include "standin/account/email.h"

#include <algorithm>

#include "standin/text.h"

namespace korvel::standin {
namespace {

using Verdict = MailedCodes::Verdict;

constexpr int kVerificationCoins = 100;

// Printable ASCII only, also because the address is written to a terminal.
bool IsAddress(const std::string& text) {
  const size_t at = text.find('@');
  return std::ranges::count(text, '@') == 1 && at > 0 && text.find('.', at + 2) < text.size() - 1 &&
         std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~'; });
}

std::string AddressIn(const Request& request) {
  std::string address = Lowered(request.Field("email_address"));
  if (!IsAddress(address)) throw Refusal{kBadRequest, "invalid e-mail address"};
  return address;
}

}  // namespace

Email::Email(Router& router, Accounts& accounts, Tokens& tokens, Backups& backups,
             MailedCodes& codes)
    : accounts_(accounts), tokens_(tokens), backups_(backups), codes_(codes) {
  router.Post(AccountRoute("auth/emailVerify"),
              std::bind_front(&Email::MailVerificationCode, this));
  router.Post(AccountRoute("auth/emailVerify/otpVerify"), std::bind_front(&Email::Verify, this));
  router.Post(AccountRoute("auth/otp"), std::bind_front(&Email::MailLoginCode, this));
  router.Post(AccountRoute("auth/otp/verify"), std::bind_front(&Email::LogIn, this));
}

Reply Email::MailVerificationCode(const Request& request) {
  const std::string account_id = tokens_.Authenticate(request);
  const std::string address = AddressIn(request);
  RequireFreeFor(account_id, address);
  codes_.Mail(address, account_id);
  return {kNoContent};
}

Reply Email::Verify(const Request& request) {
  const Account account = accounts_.Get(tokens_.Authenticate(request));
  const std::string address = AddressIn(request);
  // Asked again, as another account may have taken the address since the code was mailed. It
  // stands before Use, so that a refusal here costs neither the code nor a try.
  RequireFreeFor(account.id, address);
  if (codes_.Use(address, account.id, request.Field("code")) != Verdict::kRight) {
    throw Refusal{kForbidden, "wrong or expired code"};
  }
  accounts_.SetEmail(account.id, address);
  // `account` was copied before SetEmail, so it still shows the old address: the first one pays
  // 100 coins, a change of address 0.
  return JsonReply({{"coin", account.email_address.empty() ? kVerificationCoins : 0}});
}

Reply Email::MailLoginCode(const Request& request) {
  const std::string address = AddressIn(request);
  codes_.Mail(address, OwnerOf(address).id);
  return {kNoContent};
}

Reply Email::LogIn(const Request& request) {
  const std::string device_id = RequiredField(request, "device_id");
  // The address must belong to an account already, and the code must have been mailed for that
  // same pair. The device is moved to the account only after the code proved right.
  const Account account = OwnerOf(AddressIn(request));
  const Verdict verdict = codes_.Use(account.email_address, account.id, request.Field("code"));
  if (verdict == Verdict::kWrong) throw Refusal{kForbidden, "wrong code"};
  if (verdict == Verdict::kExpired) throw Refusal{kNotFound, "expired code"};
  accounts_.PutOnDevice(account.id, device_id);
  return JsonReply(backups_.HandOver(account));
}

void Email::RequireFreeFor(const std::string& account_id, const std::string& address) {
  const auto owner = accounts_.WithEmail(address);
  if (owner && owner->id != account_id) throw Refusal{kForbidden, "address already in use"};
}

Account Email::OwnerOf(const std::string& address) {
  const auto owner = accounts_.WithEmail(address);
  if (!owner) throw Refusal{kNotFound, "no account has this address"};
  return *owner;
}

}  // namespace korvel::standin
