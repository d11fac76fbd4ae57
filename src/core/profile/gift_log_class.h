#pragma once

#include <vector>

#include "engine/data/record.h"

namespace korvel {

struct IntervalVideoAdsLogClass {
  int WatchLevelVideoCount = 0;
  double LastSeenLevelAdsTimestamp = 0;
  double UnlockLevelAdsTimestamp = 0;
  KORVEL_RECORD(IntervalVideoAdsLogClass, WatchLevelVideoCount, LastSeenLevelAdsTimestamp,
                UnlockLevelAdsTimestamp)
};

// Gifts taken and rewarded videos watched. Timestamps are seconds since 1970.
struct GiftLogClass {
  std::vector<int> CatchedFreeCoinItemsIds;
  double UnlockAdsTimestamp = 0;  // Of the gift menu's video.
  double LastSeenAdsTimestamp = 0;
  int WatchedCount = 0;
  double LastDailyRewardTimestamp = 0;  // The end of the Tehran day in which it was taken.
  double LastFirstSpecialDailyRewardTimestamp = 0;
  double LastSpecialDailyRewardTimestamp = 0;
  int WatchLevelVideoCount = 0;
  double LastSeenLevelAdsTimestamp = 0;
  double UnlockLevelAdsTimestamp = 0;
  int ExtraSlotWatchedCount = 0;
  double ExtraSlotLastSeenAdsTimestamp = 0;
  double ExtraSlotUnlockAdsTimestamp = 0;
  IntervalVideoAdsLogClass Video_CrossyEndOfLevelLog;
  KORVEL_RECORD(GiftLogClass, CatchedFreeCoinItemsIds, UnlockAdsTimestamp, LastSeenAdsTimestamp,
                WatchedCount, LastDailyRewardTimestamp, LastFirstSpecialDailyRewardTimestamp,
                LastSpecialDailyRewardTimestamp, WatchLevelVideoCount, LastSeenLevelAdsTimestamp,
                UnlockLevelAdsTimestamp, ExtraSlotWatchedCount, ExtraSlotLastSeenAdsTimestamp,
                ExtraSlotUnlockAdsTimestamp, Video_CrossyEndOfLevelLog)
};

}  // namespace korvel
