/*
 * Runs any start reply that parses through CheckedStartReply and tests the outcome: its times must
 * be dates, shaping must not lengthen its texts, invite gifts must be paid once and no higher than
 * the account says, and the account must load as it was saved.
 */
#include "core/profile/profile.h"
#include "core/text/fa.h"
#include "core/time/unix_time.h"
#include "fuzz/harness.h"
#include "hub/start/start_reply.h"
#include "rewards/wheel/wheel_start_section.h"

namespace korvel {
namespace {

// Fixed, so that an input that fails once fails again.
constexpr double kPhoneTime = 1'700'000'000;

void Shape(const QString& text) {
  Require(Fa::faConvertLine(text).size() == text.size(), "shaping keeps every character");
  Require(Fa::FaConvertWithLine(text).size() <= text.size(), "shaping adds nothing");
}

void ReckonGift(const UserInfoResponseModel& account) {
  const InviteGift gift = UnpaidInviteGift(account, {.GiftTokens = {"paid"}});
  // Has to come before the next line, since std::abs of the smallest int is undefined.
  Require(gift.coins != std::numeric_limits<int>::min(), "a gift can be negated");
  Require(std::abs(gift.coins) <= std::abs(account.invite_coin_gifts), "no gift is overpaid");
  if (account.coin_tokens.empty()) return;
  // The wallet after the payment: with the tokens just reckoned in it, a second reckoning must
  // come to zero.
  const WalletClass paid{.UnreportedCoinTokens = gift.tokens, .GiftTokens = {"paid"}};
  Require(UnpaidInviteGift(account, paid).coins == 0, "no gift is paid twice");
}

}  // namespace

void Fuzz(const QByteArray& input) {
  const std::optional<StartReqClass> sent = FromJson<StartReqClass>(input);
  if (!sent) return;
  const StartReqClass reply = CheckedStartReply(*sent, kPhoneTime);
  for (const double time :
       {reply.ts, reply.un, reply.Section<WheelStartSection>().tehran_day_end}) {
    Require(ConvertFromUnixTimestamp(time).isValid(), "every time is a date");
  }
  Shape(reply.exp.inf.Definition);
  Shape(reply.ui.register_gift_message);
  for (const MsgClass& message : reply.msg) {
    for (const QString& text : {message.Title, message.Message, message.Btn}) Shape(text);
  }
  ReckonGift(reply.ui);
  RequireSavable(reply.ui);
}

}  // namespace korvel
