#pragma once

namespace korvel {

// Server messages carry these numbers, and may carry others.
enum class DialogBoxTypeEnum {
  Message = 0,
  Confirm = 1,
  NoInternet = 2,
  UpgradeConfirm = 3,
  ForceUpgradeConfirm = 4,
  Claim = 5,
  HintCoin = 6,
  RateUs = 7,
  DataProblem = 8,
  Retry = 9,
  DailyReward = 10,
  OneTimeOffer = 11,
  ExGift = 12,
  SpecialOffer = 13,
  Billboard = 14,
  OnlineHint = 17,
};

}  // namespace korvel
