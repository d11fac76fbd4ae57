#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "modes/challenge/dc_log_month_model.h"

namespace korvel {

// The month's medals: bronze at 25 stars, silver at 50 and gold at 80, each paid once a month the
// moment the count reaches it, and shown on the calendar.
class DCAchivement : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr int GoldStarGoal = 80;
  static constexpr int SilverStarGoal = 50;
  static constexpr int BronzeStarGoal = 25;
  static constexpr int GoldPrice = 180;
  static constexpr int SilverPrice = 135;
  static constexpr int BronzePrice = 90;

  // The medal whose goal `star_count` is, unless the month has it already: its goal, or 0.
  static int DueMedal(const DCLogMonthModel& month);
  static int PriceOfGoal(int goal);
  // Pays and logs the medal that the month's count has just reached. The caller saves the log,
  // in the same transaction.
  static void CheckPrice(DCLogMonthModel& month);
};

}  // namespace korvel
