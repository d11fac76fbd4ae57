/*
 * Turns a gift code into coins in two server steps: a check, which tells the amount, and then the
 * redeeming. In between, PayOnce adds the coins and records the code as unredeemed. If the
 * redeeming fails, entering the code again leads through the check to PayOnce, which finds the
 * record and pays nothing, and on to Redeem.
 */
#include "account/menu/gift_codes.h"

#include "account/api/profile_api.h"
#include "core/dialog/dialog.h"
#include "core/profile/soomla_access.h"
#include "core/profile/storage_manager.h"
#include "core/requests/retry_dialog.h"
#include "core/text/fa.h"
#include "core/text/format.h"

namespace korvel {
namespace {

using GiftReply = ServerReply<GiftTokenResponseModel>;

constexpr int kErrorAlreadyUsed = 2;
constexpr int kErrorOtherVersion = 3;
constexpr QChar kCodeSeparator = u'\n';  // The field for codes has one line.

QStringList UnredeemedCodes() {
  // Splitting an empty string gives one empty part, which would pass for a code; skipping it gives
  // an empty list.
  return StorageManager::Load(StorageManager::UnredeemedGiftCodes, QString())
      .split(kCodeSeparator, Qt::SkipEmptyParts);
}

void SaveUnredeemedCodes(const QStringList& codes) {
  StorageManager::Save(StorageManager::UnredeemedGiftCodes, codes.join(kCodeSeparator));
}

void PayOnce(const QString& code, int coins) {
  QStringList unredeemed = UnredeemedCodes();
  // Case is ignored, so "abc" is not paid while "ABC" is still on record.
  if (unredeemed.contains(code, Qt::CaseInsensitive)) return;
  // Both changes go in together: a record without the coins would lose the gift, and coins without
  // the record could be paid twice.
  const StorageManager::Transaction together;
  SaveUnredeemedCodes(unredeemed << code);
  SoomlaAccess::SetCoin(coins, /*update_label=*/true, /*add=*/true);
}

void MarkRedeemed(const QString& code) {
  QStringList unredeemed = UnredeemedCodes();
  unredeemed.removeAll(code);
  SaveUnredeemedCodes(unredeemed);
}

void Congratulate(const GiftTokenResponseModel& gift) {
  ShowDialog({
      .message = gift.message.isEmpty()
                     ? Format(LanguageManager::GetText(Texts::Prof_GiftCoinReceived), gift.coin)
                     : Fa::FaConvertWithLine(Format(gift.message)),
      .title = LanguageManager::GetText(Texts::Greeting),
  });
}

void Redeem(const QString& code) {
  ProfileAPI::SubmitGiftTokenRequest(code, [code](const GiftReply& reply) {
    // Repeats the redeeming alone, since the coins are already paid.
    if (!reply.Ok()) return ShowRetryDialog(reply.status, [code] { Redeem(code); });
    // Dropped only after the server's confirmation; until then the record is what prevents a
    // second payment.
    MarkRedeemed(code);
    Congratulate(*reply.result);
  });
}

// Gives no reason when the reply is not a clear refusal, for instance a forbidden status without
// an error body; ClaimGiftCode then offers a retry.
std::optional<Texts> ReasonOfRefusal(const GiftReply& reply) {
  if (reply.status.ResponseCode == kHttpNotFound) return Texts::Prof_CodeInvalid3;
  if (reply.status.ResponseCode != kHttpForbidden || !reply.error) return std::nullopt;
  switch (reply.error->error_message_code) {
    case kErrorAlreadyUsed:
      return Texts::Prof_CodeUsed;
    case kErrorOtherVersion:
      return Texts::Prof_CodeInvalid2;
    default:
      return Texts::Prof_WaitAndTryAgain;
  }
}

}  // namespace

void ClaimGiftCode(const QString& code) {
  ProfileAPI::CheckGiftTokenRequest(code, [code](const GiftReply& reply) {
    if (reply.Ok()) {
      PayOnce(code, reply.result->coin);
      Redeem(code);
    } else if (const std::optional<Texts> reason = ReasonOfRefusal(reply)) {
      ShowNotice(*reason);
    } else {
      ShowRetryDialog(reply.status, [code] { ClaimGiftCode(code); });
    }
  });
}

}  // namespace korvel
