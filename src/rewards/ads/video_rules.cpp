/*
 * Holds the rules of a placement without touching the scene: configured numbers are checked
 * against bounds, and views run through a cycle of counting, locking and unlocking. The caller
 * brings the time, the limit and the offset, and saves the log afterwards.
 */
#include "rewards/ads/video_rules.h"

#include "core/profile/storage_manager.h"
#include "rewards/ads/ads_info_class.h"

namespace korvel {
namespace {

constexpr int kMostVideosBeforeLock = 1000;
constexpr int kDefaultTimeOffset = 60 * 60;
constexpr int kLongestTimeOffset = 7 * 24 * 60 * 60;
constexpr int kLongestAdRequestTimeout = 60;
constexpr int kMostCoinsForOneVideo = 10000;

}  // namespace

int BuiltInLimit(AdsTypeEnum stage) {
  switch (stage) {
    case AdsTypeEnum::EndOfLevel:
    case AdsTypeEnum::EndOfCrossyLevel:
      return 5;
    case AdsTypeEnum::GiftMenu:
    case AdsTypeEnum::ExtraSlotOnline:
      return 3;
    default:
      return 0;
  }
}

VideoPlacement PlacementFrom(const AdsStageOption& option, AdsTypeEnum stage) {
  // Each number is judged alone: for the gift menu, cnt 0 with tf 600 gives the built-in limit of
  // 3 and keeps the 600 seconds.
  const bool limit_is_sensible = option.cnt >= 1 && option.cnt <= kMostVideosBeforeLock;
  const bool time_is_sensible = option.tf >= 0 && option.tf <= kLongestTimeOffset;
  return {.active = option.st == 1,
          .limit = limit_is_sensible ? option.cnt : BuiltInLimit(stage),
          .time_offset = time_is_sensible ? option.tf : kDefaultTimeOffset};
}

int AdRequestTimeoutFrom(int configured_seconds) {
  const bool is_sensible = configured_seconds > 0 && configured_seconds <= kLongestAdRequestTimeout;
  return is_sensible ? configured_seconds : kDefaultAdRequestTimeout;
}

std::optional<int> RewardFrom(const QString& encoded, int previous) {
  const std::optional<QString> text = StorageManager::Decode(encoded);
  if (!text) return std::nullopt;
  bool is_number = false;
  const int coins = text->toInt(&is_number);
  const bool is_sensible = is_number && coins > 0 && coins <= kMostCoinsForOneVideo;
  return is_sensible ? coins : previous;
}

// The log is passed by value, but its members refer to the stored one, so these writes reach it.
// With limit 3 and offset 3600, a third view at 1000 locks until 4600.
void CountView(VideoLog log, double now, int limit, int time_offset) {
  ++log.count;
  log.last_seen = now;
  if (log.count < limit) return;
  log.unlock_at = now + time_offset;
  log.count = 0;
}

void ForgetIdleViews(VideoLog log, double now, int time_offset) {
  if (now - log.last_seen > time_offset) log.count = 0;
}

bool IsUnlocked(const VideoLog& log, double now) { return log.unlock_at < now; }

IntervalOffer OfferAtLevelEnd(const VideoLog& log, double now, int limit) {
  if (!IsUnlocked(log, now)) return IntervalOffer::kLocked;
  // The half is rounded down: limit 5 skips at count 2, and limit 1 at count 0, before its first
  // video.
  return log.count == limit / 2 ? IntervalOffer::kSkip : IntervalOffer::kVideo;
}

}  // namespace korvel
