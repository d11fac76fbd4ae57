/*
 * Decides whether today's spin is open and pays spins, at most once for each kept result. A spin
 * goes through KeepSpin and then GiveReward; if the run ends in between, OnCreate of the next run
 * pays it. DailyRewardExist must come before both, as it stores the day's end that they use.
 */
#include "rewards/wheel/daily/daily_reward_helper.h"

#include "core/analytics/analytics_manager.h"
#include "core/game/game_manager.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/soomla_access.h"
#include "core/profile/storage_manager.h"

namespace korvel {

void DailyRewardHelper::OnCreate() {
  FirstStart = GameManager::Instance->NewProfile;
  // Paying here moves the last paid day forward, so a later DailyRewardExist already counts the
  // kept spin.
  PayKeptSpin();
}

bool DailyRewardHelper::DailyRewardExist(double tehran_timestamp, double tehran_end_day_timestamp) {
  TehranNowTimestamp = tehran_timestamp;
  TehranEndDayTimestamp = tehran_end_day_timestamp;
  // The stored value is the end of the paid day, so the difference stays at or below 0 until that
  // day has passed.
  return !FirstStart && tehran_timestamp - CurrentProfile().Gift.LastDailyRewardTimestamp > 0;
}

void DailyRewardHelper::KeepSpin(int coin) {
  StorageManager::Save(
      StorageManager::KeptWheelSpin,
      StorageManager::ToJson(KeptWheelSpinClass{.coins = coin, .day_end = TehranEndDayTimestamp}));
}

void DailyRewardHelper::GiveReward(int coin, bool /*is_special*/) {
  Pay(coin, TehranEndDayTimestamp);
}

void DailyRewardHelper::PayKeptSpin() {
  if (!StorageManager::HasKey(StorageManager::KeptWheelSpin)) return;
  const std::optional<KeptWheelSpinClass> kept = StorageManager::FromJson<KeptWheelSpinClass>(
      StorageManager::Load(StorageManager::KeptWheelSpin, QString()));
  // An unreadable or negative entry is dropped, or each start would meet it again. Zero coins
  // still count as a spin.
  if (!kept || kept->coins < 0) return StorageManager::Delete(StorageManager::KeptWheelSpin);
  Pay(kept->coins, kept->day_end);
}

void DailyRewardHelper::Pay(int coin, double day_end) {
  {
    // A spin paid without its day would be paid again at the next start, and a spin kept after
    // its pay would be paid twice.
    const StorageManager::Transaction together;
    SoomlaAccess::SetCoin(coin, /*update_label=*/true, /*add=*/true);
    // The later day wins, so a spin kept for an earlier day cannot reopen a day already paid.
    CurrentProfile().Gift.LastDailyRewardTimestamp =
        std::max(CurrentProfile().Gift.LastDailyRewardTimestamp, day_end);
    ProfileHelper::SaveGift();
    StorageManager::Delete(StorageManager::KeptWheelSpin);
  }
  AnalyticsManager::DesignEvent("dailyReward:coin_" + QString::number(coin));
}

}  // namespace korvel

#include "moc_daily_reward_helper.cpp"
