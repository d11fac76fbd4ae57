/*
 * Passes the game's requests on to the daily wheel and the free-coins menu, and lets the wheel's
 * popup open only while the daily reward exists.
 */
#include "rewards/wheel/wheel.h"

#include "rewards/wheel/daily/daily_reward_helper.h"
#include "rewards/wheel/daily/daily_reward_menu.h"
#include "rewards/wheel/gifts/gift_menu.h"

namespace korvel {

bool IsDailyWheelDue(double tehran_now, double tehran_day_end, bool video_ads_active) {
  DailyRewardHelper& reward = *DailyRewardHelper::Instance;
  if (!reward.DailyRewardExist(tehran_now, tehran_day_end)) return false;
  // Set only when a spin is due; otherwise the helper keeps its former value.
  reward.VideoAdsActive = video_ads_active;
  return true;
}

void ShowDailyWheel(std::function<void(bool ok)> answer, Action on_close, bool close_on_ok) {
  DailyRewardHelper& reward = *DailyRewardHelper::Instance;
  // Checked again with the helper's own times, so a reward that is gone by now brings no popup.
  if (reward.DailyRewardExist(reward.TehranNowTimestamp, reward.TehranEndDayTimestamp)) {
    DailyRewardMenu::InitAndShowMenu(std::move(answer), std::move(on_close), close_on_ok);
  } else {
    on_close();
  }
}

void ShowFreeCoinsMenu() { GiftMenu::ShowMenu(); }

void ConfigureFreeCoinsMenu(const QString& promotion) {
  GiftMenu::ChangeKorvelVavaroBtnConfig(promotion);
}

}  // namespace korvel
