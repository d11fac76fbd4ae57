#include "hub/start/start_reply.h"

#include <QSet>
#include <cmath>
#include <limits>

#include "core/profile/profile.h"
#include "rewards/wheel/wheel.h"

namespace korvel {
namespace {

constexpr double kDay = 24 * 60 * 60;
constexpr double kStartOfYear3000 = 32'503'680'000;

bool IsTimestamp(double seconds) { return seconds > 0 && seconds < kStartOfYear3000; }

}  // namespace

StartReqClass CheckedStartReply(StartReqClass reply, double phone_tehran_time) {
  if (!IsTimestamp(reply.ts)) reply.ts = phone_tehran_time;
  if (!IsTimestamp(reply.un)) reply.un = 0;
  // A day's end at or before now would open the daily wheel again at every start, and one more
  // than a day away would keep it shut for as long.
  double& day_end = reply.Section<WheelStartSection>().tehran_day_end;
  if (!(day_end > reply.ts && day_end <= reply.ts + kDay)) {
    day_end = (std::floor(reply.ts / kDay) + 1) * kDay;
  }
  // A negative gift gets negated.
  reply.ui.invite_coin_gifts =
      std::max(reply.ui.invite_coin_gifts, -std::numeric_limits<int>::max());
  return reply;
}

InviteGift UnpaidInviteGift(const UserInfoResponseModel& account, const WalletClass& wallet) {
  if (account.coin_tokens.empty()) return {account.invite_coin_gifts, {}};

  QSet<QString> paid(wallet.GiftTokens.begin(), wallet.GiftTokens.end());
  for (const QString& token : wallet.UnreportedCoinTokens) paid.insert(token);
  InviteGift gift;
  for (const QString& token : account.coin_tokens) {
    if (!paid.contains(token)) gift.tokens.push_back(token);
  }
  gift.coins = static_cast<int>(account.invite_coin_gifts * std::ssize(gift.tokens) /
                                std::ssize(account.coin_tokens));
  return gift;
}

}  // namespace korvel
