#include "rewards/wheel/daily/daily_reward_helper.h"

#include "core/analytics/analytics_manager.h"
#include "core/game/game_manager.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/soomla_access.h"
#include "core/profile/storage_manager.h"

namespace korvel {

void DailyRewardHelper::OnCreate() { FirstStart = GameManager::Instance->NewProfile; }

bool DailyRewardHelper::DailyRewardExist(double tehran_timestamp, double tehran_end_day_timestamp) {
  TehranNowTimestamp = tehran_timestamp;
  TehranEndDayTimestamp = tehran_end_day_timestamp;
  return !FirstStart && tehran_timestamp - CurrentProfile().Gift.LastDailyRewardTimestamp > 0;
}

void DailyRewardHelper::GiveReward(int coin, bool /*is_special*/) {
  {
    // A spin paid without its day would be paid again at the next start.
    const StorageManager::Transaction together;
    SoomlaAccess::SetCoin(coin, /*update_label=*/true, /*add=*/true);
    CurrentProfile().Gift.LastDailyRewardTimestamp = TehranEndDayTimestamp;
    ProfileHelper::SaveGift();
  }
  AnalyticsManager::DesignEvent("dailyReward:coin_" + QString::number(coin));
}

}  // namespace korvel

#include "moc_daily_reward_helper.cpp"
