/*
 * Checks the rules for offering, counting and locking videos, and the reading of their
 * configuration, on plain values with no server or running game. The time is an argument, so hours
 * pass by adding to a number. VideoLogOf picks the fields of a GiftLogClass that belong to one
 * placement; the rules change them through the VideoLog, and the tests read the results from the
 * GiftLogClass itself. The remaining tests feed in settings as a server might send them and check
 * which are kept, replaced or refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/profile/gift_log_class.h"
#include "rewards/ads/ads_info_class.h"
#include "rewards/ads/video_rules.h"

namespace korvel {
namespace {

using testing::ElementsAre;

// In seconds, like the lock times added to it.
constexpr double kNow = 1'700'000'000;

// The end of a level with a limit of 5: videos at the first two, none at the third, which counts
// as one, videos at the fourth and fifth, and the fifth locks for the lock time.
TEST(VideoRulesTest, TheEndOfALevelSkipsOnceHalfWayAndLocksAtItsLimit) {
  constexpr int kLimit = 5;
  constexpr int kLock = 600;
  GiftLogClass gift;
  // The log refers to fields inside `gift`, so `gift` must outlive it, and counting through it
  // changes WatchLevelVideoCount.
  const VideoLog log = *VideoLogOf(gift, AdsTypeEnum::EndOfLevel);
  std::vector<IntervalOffer> offers;
  double now = kNow;
  // Levels end 60 seconds apart, well within the 600 after which idle views are forgotten, so the
  // count carries over from one level to the next.
  for (int level = 0; level < 6; ++level, now += 60) {
    ForgetIdleViews(log, now, kLock);
    const IntervalOffer offer = OfferAtLevelEnd(log, now, kLimit);
    offers.push_back(offer);
    // OfferAtLevelEnd leaves the count alone, so the caller counts the skip. Otherwise the count
    // would stay at 2 and each level after it would be skipped too.
    if (offer == IntervalOffer::kSkip) ++log.count;
    if (offer == IntervalOffer::kVideo) CountView(log, now, kLimit, kLock);
  }
  using enum IntervalOffer;
  // The count before each offer is 0, 1, 2, 3 and 4. The skip falls at 2, and the fifth offer
  // brings the count to 5, which locks and resets it.
  EXPECT_THAT(offers, ElementsAre(kVideo, kVideo, kSkip, kVideo, kVideo, kLocked));
  EXPECT_EQ(gift.WatchLevelVideoCount, 0);
  // The fifth level ends at kNow + 240, so the lock lasts until kNow + 840, and the sixth, at kNow
  // + 300, falls within it.
  EXPECT_EQ(gift.UnlockLevelAdsTimestamp, kNow + 4 * 60 + kLock);
  // The lock still holds at its very last second and ends one second later.
  EXPECT_EQ(OfferAtLevelEnd(log, gift.UnlockLevelAdsTimestamp, kLimit), kLocked);
  EXPECT_EQ(OfferAtLevelEnd(log, gift.UnlockLevelAdsTimestamp + 1, kLimit), kVideo);
}

// The gift menu with 3 videos and an hour's lock; and two videos, then more than an hour idle.
TEST(VideoRulesTest, ViewsCountTowardsTheLockUntilTheyAreForgottenWhenIdle) {
  constexpr int kHour = 3600;
  GiftLogClass gift;
  const VideoLog log = *VideoLogOf(gift, AdsTypeEnum::GiftMenu);
  for (int view = 0; view < 3; ++view) {
    EXPECT_TRUE(IsUnlocked(log, kNow + view));
    CountView(log, kNow + view, 3, kHour);
  }
  EXPECT_EQ(gift.WatchedCount, 0);
  // The third view, at kNow + 2, sets the lock: kNow + 3602 is still locked, kNow + 3603 is not.
  EXPECT_EQ(gift.UnlockAdsTimestamp, kNow + 2 + kHour);
  EXPECT_FALSE(IsUnlocked(log, kNow + 2 + kHour));
  EXPECT_TRUE(IsUnlocked(log, kNow + 3 + kHour));

  const double later = kNow + 10 * kHour;
  CountView(log, later, 3, kHour);
  CountView(log, later + 1, 3, kHour);
  // Idle time runs from the latest view, at later + 1, not from the first. Here it is exactly 3600
  // seconds, and the views are kept; one second more and they are gone.
  ForgetIdleViews(log, later + 1 + kHour, kHour);
  EXPECT_EQ(gift.WatchedCount, 2) << "exactly the idle time is not more than it";
  ForgetIdleViews(log, later + 2 + kHour, kHour);
  EXPECT_EQ(gift.WatchedCount, 0);
}

TEST(VideoRulesTest, EachVideoPlacementKeepsItsOwnLog) {
  GiftLogClass gift;
  for (const auto& [stage, count] :
       {std::pair{AdsTypeEnum::EndOfLevel, &gift.WatchLevelVideoCount},
        {AdsTypeEnum::GiftMenu, &gift.WatchedCount},
        {AdsTypeEnum::EndOfCrossyLevel, &gift.Video_CrossyEndOfLevelLog.WatchLevelVideoCount},
        {AdsTypeEnum::ExtraSlotOnline, &gift.ExtraSlotWatchedCount}}) {
    // All placements share one `gift`, so a count of 1 also shows that no earlier placement added
    // to this one. The limit of 10 keeps the view from locking, which would set the count back to
    // 0.
    CountView(*VideoLogOf(gift, stage), kNow, 10, 60);
    EXPECT_EQ(*count, 1) << AdsTypeName(stage).toStdString();
  }
  // A placement may have no log of its own, so the result has to be checked before it is
  // dereferenced unless the stage is known to have one.
  EXPECT_FALSE(VideoLogOf(gift, AdsTypeEnum::DailyReward));
  EXPECT_EQ(AdsTypeName(AdsTypeEnum::Online_UserInfoMenu), "Online_UserInfoMenu");
}

// What the server may send that makes no sense takes the built-in value, and a reward must be a
// positive number of coins: none may take coins away.
TEST(VideoRulesTest, NumbersThatMakeNoSenseTakeTheBuiltInOnes) {
  struct Case {
    int cnt, tf;
    int limit, time_offset;
  };
  // A limit of zero, below zero or far too large becomes 5. The time offset differs in that 0 is a
  // proper value and is kept, while a negative or huge one becomes 3600.
  for (const Case& c : {Case{4, 90, 4, 90},
                        {0, 90, 5, 90},
                        {-2, 90, 5, 90},
                        {2'000'000'000, 90, 5, 90},
                        {4, 0, 4, 0},
                        {4, -60, 4, 3600},
                        {4, 2'000'000'000, 4, 3600}}) {
    const VideoPlacement placement =
        PlacementFrom({.st = 1, .cnt = c.cnt, .tf = c.tf}, AdsTypeEnum::EndOfLevel);
    EXPECT_EQ(placement.limit, c.limit) << c.cnt;
    EXPECT_EQ(placement.time_offset, c.time_offset) << c.tf;
  }
  EXPECT_FALSE(PlacementFrom({.st = 2}, AdsTypeEnum::GiftMenu).active);
  // The built-in limit depends on the placement: 3 for the gift menu, where the end of a level has
  // 5.
  EXPECT_EQ(PlacementFrom({.st = 1}, AdsTypeEnum::GiftMenu).limit, 3);

  for (const auto& [configured, timeout] :
       {std::pair{0, 6}, {-3, 6}, {10, 10}, {1, 1}, {100'000, 6}}) {
    EXPECT_EQ(AdRequestTimeoutFrom(configured), timeout) << configured;
  }

  constexpr int kScene = 20;
  // The text is decoded first and then read as a number. What decodes but is no usable reward
  // takes the scene's value, while text that cannot be decoded gives nothing at all, so that the
  // caller can tell a broken setting from a missing one.
  for (const auto& [encoded, coins] :
       std::vector<std::pair<QString, std::optional<int>>>{{"MzU=", 35},              // 35
                                                           {"", kScene},              // nothing
                                                           {"LTUw", kScene},          // -50
                                                           {"MA==", kScene},          // 0
                                                           {"YWJj", kScene},          // abc
                                                           {"MS41", kScene},          // 1.5
                                                           {"OTk5OTk5OTk=", kScene},  // 99999999
                                                           {"%%%", std::nullopt}}) {
    EXPECT_EQ(RewardFrom(encoded, kScene), coins) << encoded.toStdString();
  }
}

TEST(VideoRulesTest, ASectionOfTheWrongShapeIsRefusedWhole) {
  // One value of the wrong type, however deep, leaves no info at all: a number in quotes, a list
  // for a count, or a number where the id must be text.
  EXPECT_FALSE(ReadAdsInfo(*ParseJson(R"({"adV": "1"})")).info);
  EXPECT_FALSE(ReadAdsInfo(*ParseJson(R"("ads")")).info);
  EXPECT_FALSE(ReadAdsInfo(*ParseJson(R"({"stg": {"vid": {"el": {"cnt": [5]}}}})")).info);
  EXPECT_FALSE(ReadAdsInfo(*ParseJson(R"({"stg": {"vid": {"gm": {"id": 35}}}})")).info);
  // Fields that are left out are no mistake: they take their defaults, and no failure is reported.
  const ReadAds missing = ReadAdsInfo(*ParseJson(R"({"stg": {"vid": {"el": {"st": 1}}}})"));
  ASSERT_TRUE(missing.info);
  EXPECT_TRUE(missing.failure.isEmpty());
  EXPECT_EQ(missing.info->adV, 0);
  EXPECT_EQ(missing.info->stg.vid.el.st, 1);
  EXPECT_EQ(missing.info->stg.vid.el.id, "");
}

}  // namespace
}  // namespace korvel
