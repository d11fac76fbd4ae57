/*
 * Saves a month's log and a campaign log, then reads each back with the storage call that matches
 * its form: Decode for the month, and De with a key from the settings for the campaign.
 */
#include "core/profile/storage_manager.h"
#include "core/settings/settings.h"
#include "modes/campaign/camp_log_model.h"
#include "modes/challenge/dc_log_month_model.h"
#include "support/runtime_test.h"

namespace korvel {
namespace {

using ModeLogsTest = RuntimeTest;

TEST_F(ModeLogsTest, MonthLogsAreEncodedAndCampaignLogsEnciphered) {
  SaveDCLog("dc-1402-7", {.StarCount = 3});
  EXPECT_EQ(StorageManager::Decode("dc-1402-7", {}),
            R"({"StarCount":3,"AchivementsLog":[],"Days":[]})");

  const CampLogModel log{.TodayPendingScore = true, .PendingWordsLog = {"سگ"}};
  SaveCampaignLog("c1", log);
  // The log is stored under its name with "cmn_" in front, and has to be read with the same
  // setting it was enciphered with.
  EXPECT_EQ(StorageManager::De("cmn_c1", {}, Settings::Get().MusicName), ToJson(log));
}

}  // namespace
}  // namespace korvel
