#pragma once

#include <QString>
#include <vector>

#include "engine/data/record.h"
#include "modes/steps/steps.h"

namespace korvel {

struct CampLogModel {
  bool TodayPendingScore = false;  // A step was started and the server has not taken its score.
  std::vector<QString> PendingWordsLog;
  DCLogClass CurDayLog;
  KORVEL_RECORD(CampLogModel, TodayPendingScore, PendingWordsLog, CurDayLog)
};

// Saves the log of the campaign `camp_id`, enciphered.
void SaveCampaignLog(const QString& camp_id, const CampLogModel& camp_log);

}  // namespace korvel
