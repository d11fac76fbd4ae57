/*
 * Checks the campaign's data models: the exact JSON and proof of a score request, the adding up of
 * step scores by day, the reading of incomplete replies and the counting of a campaign's days.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>

#include "engine/data/record.h"
#include "modes/campaign/campaign_models.h"

namespace korvel {
namespace {

TEST(CampaignModelsTest, TheScoreRequestKeepsItsKeysInOrderAndItsProofCoversEveryField) {
  const CampSendScoreRequest request{
      .cid = "c1", .chid = 20123, .chd = "2025-03-21", .wl = {"سنگ", "سگ"}, .sid = 1};
  EXPECT_EQ(ToJson(request).toStdString(),
            R"({"cid":"c1","chid":20123,"chd":"2025-03-21","wl":["سنگ","سگ"],"sid":1})");
  // The hash is over cid, chd, chid, sid, the words joined by a comma and the salt, which is not
  // the order of the JSON. The words count in their order, so swapping them gives another proof.
  EXPECT_EQ(
      ScoreProof(request, "salt"),
      QCryptographicHash::hash(u"c12025-03-21201231سنگ,سگsalt"_qs.toUtf8(), QCryptographicHash::Md5)
          .toHex());
  CampSendScoreRequest reordered = request;
  reordered.wl = {"سگ", "سنگ"};
  EXPECT_NE(ScoreProof(reordered, "salt"), ScoreProof(request, "salt"));
}

TEST(CampaignModelsTest, AStepScoreAddsToItsDayOrStartsOne) {
  InitCampInfoModel camp;
  camp.AddUserStepScore(30, "2025-03-21");
  camp.AddUserStepScore(20, "2025-03-21");
  camp.AddUserStepScore(5, "2025-03-22");
  ASSERT_EQ(camp.SH.size(), 2u);
  EXPECT_EQ(camp.SH[0].TS, 50);
  EXPECT_EQ(camp.SH[1].TS, 5);
  EXPECT_EQ(camp.GetTotalUserScore(), 55);
}

TEST(CampaignModelsTest, AReplyWithMissingPartsReadsAsEmpty) {
  const std::optional<InitCampModel> reply =
      FromJson<InitCampModel>(R"({"PhNm":"","PI":"7","Camp":{"Id":"c1","WCRI":{"CBUR":"x"}}})");
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->IsRegister());
  EXPECT_EQ(reply->PicId(), 7);
  EXPECT_TRUE(reply->CampExist());
  // A link alone makes no winner.
  EXPECT_FALSE(reply->Camp->WinnerClaimRewardInfo().IsWinner());
  EXPECT_FALSE(FromJson<InitCampModel>(R"({"Camp":{"Id":""}})")->CampExist());
  // The id comes as text; a negative, wordy or empty one reads as 0.
  for (const char* id : {"-3", "seven", ""}) {
    InitCampModel odd;
    odd.PI = id;
    EXPECT_EQ(odd.PicId(), 0) << id;
  }
}

TEST(CampaignModelsTest, TheDaysOfACampaignAreCountedInLocalTimeAndNeverPastAYear) {
  constexpr double kDay = 24 * 60 * 60;
  constexpr int kTehran = 3 * 3600 + 1800;
  const double start = 1742500000;  // In the afternoon of a Tehran day.
  // Both ends count, so an end on the start's own day gives 1 and six days later 7. An end on the
  // day before gives 0, and 1e9 seconds, over 11,000 days, stop at 366.
  const struct {
    double end;
    int days;
  } cases[] = {{start, 1}, {start + 6 * kDay, 7}, {start - kDay, 0}, {start + 1e9, 366}};
  for (const auto& [end, days] : cases) {
    EXPECT_EQ(CampaignDayCount(start, end, kTehran), days) << end - start;
  }
}

}  // namespace
}  // namespace korvel
