#pragma once

#include <QString>
#include <vector>

#include "engine/data/record.h"
#include "modes/challenge/dc_log.h"

namespace korvel {

struct CampLogModel {
  bool TodayPendingScore = false;  // A step was started and the server has not taken its score.
  std::vector<QString> PendingWordsLog;
  DCLogClass CurDayLog;
  KORVEL_RECORD(CampLogModel, TodayPendingScore, PendingWordsLog, CurDayLog)
};

}  // namespace korvel
