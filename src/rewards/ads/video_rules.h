#pragma once

#include <optional>

#include "core/ads/video_ads.h"

namespace korvel {

struct AdsStageOption;

// Until the configuration says otherwise.
inline constexpr int kDefaultAdRequestTimeout = 6;
// After a video has closed, how long its reward may still take to arrive, in real seconds.
inline constexpr double kRewardCallbackTimeoutSeconds = 5;

// A placement's limit while no configuration has been applied.
int BuiltInLimit(AdsTypeEnum stage);

// A placement as its option sets it up. A limit or lock time that makes no sense takes the
// built-in one.
VideoPlacement PlacementFrom(const AdsStageOption& option, AdsTypeEnum stage);

// Seconds to wait for the ad network: the configuration's when it is sensible.
int AdRequestTimeoutFrom(int configured_seconds);

// The coins of one video, from the option's base64 of a decimal number. None when that is not
// base64, which fails the configuration. Anything but a sensible positive number keeps `previous`:
// a reward must never take coins away.
std::optional<int> RewardFrom(const QString& encoded, int previous);

// One more view; at the limit the placement locks for `time_offset` seconds and counting starts
// again.
void CountView(VideoLog log, double now, int limit, int time_offset);

// Views are forgotten once more than `time_offset` seconds have passed since the last one.
void ForgetIdleViews(VideoLog log, double now, int time_offset);

bool IsUnlocked(const VideoLog& log, double now);

// Whether the end of a level offers its video. Half-way to the limit one level offers none, and
// counts as a view for it: kSkip asks the caller to count it and save.
enum class IntervalOffer { kVideo, kLocked, kSkip };
IntervalOffer OfferAtLevelEnd(const VideoLog& log, double now, int limit);

}  // namespace korvel
