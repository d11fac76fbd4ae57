#include "modes/challenge/dc_achivement.h"

#include "core/profile/soomla_access.h"

namespace korvel {

int DCAchivement::DueMedal(const DCLogMonthModel& month) {
  for (const int goal : {GoldStarGoal, SilverStarGoal, BronzeStarGoal}) {
    if (month.StarCount != goal) continue;
    const bool earned =
        std::ranges::count(month.AchivementsLog, goal, &DCLogMonthAchiveModel::StarGoal) > 0;
    return earned ? 0 : goal;
  }
  return 0;
}

int DCAchivement::PriceOfGoal(int goal) {
  if (goal == GoldStarGoal) return GoldPrice;
  if (goal == SilverStarGoal) return SilverPrice;
  return goal == BronzeStarGoal ? BronzePrice : 0;
}

void DCAchivement::CheckPrice(DCLogMonthModel& month) {
  const int goal = DueMedal(month);
  if (goal == 0) return;
  SoomlaAccess::SetCoin(PriceOfGoal(goal), /*update_label=*/false, /*add=*/true);
  month.AchivementsLog.push_back({.StarGoal = goal, .Ui = false});
}

}  // namespace korvel

#include "moc_dc_achivement.cpp"
