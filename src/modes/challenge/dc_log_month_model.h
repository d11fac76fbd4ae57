#pragma once

#include <QString>
#include <vector>

#include "engine/data/record.h"

namespace korvel {

// A medal earned.
struct DCLogMonthAchiveModel {
  int StarGoal = 0;
  bool Ui = false;  // Its award has been shown.
  KORVEL_RECORD(DCLogMonthAchiveModel, StarGoal, Ui)
};

struct DCDayLogModel {
  int StarCount = 0;
  QString Date;  // Gregorian, yyyy-MM-dd.
  KORVEL_RECORD(DCDayLogModel, StarCount, Date)
};

// One Persian month of the daily challenge.
struct DCLogMonthModel {
  int StarCount = 0;
  std::vector<DCLogMonthAchiveModel> AchivementsLog;
  std::vector<DCDayLogModel> Days;
  KORVEL_RECORD(DCLogMonthModel, StarCount, AchivementsLog, Days)
};

// Saves the month's log under its key, "dc-" + Persian year + "-" + month.
void SaveDCLog(const QString& key, const DCLogMonthModel& value);

}  // namespace korvel
