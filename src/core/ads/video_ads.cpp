/*
 * Keeps the scene's video service and ties each placement to its view log and clock.
 * ProvideVideoAds() stores the service with its owner, and VideoAds() hands it out while that
 * owner lives. VideoLogOf() returns references, so writing through them changes the gift log
 * itself.
 */
#include "core/ads/video_ads.h"

#include <QMetaEnum>
#include <QPointer>

#include "core/profile/gift_log_class.h"
#include "core/time/unix_time.h"
#include "core/time/utc_time_helper.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"

namespace korvel {
namespace {

struct ProvidedVideoAds {
  QPointer<QObject> owner;
  VideoAdsService* service = nullptr;
};

}  // namespace

QString AdsTypeName(AdsTypeEnum type) {
  // A number without a member yields a null key and so a null string.
  return QMetaEnum::fromType<AdsTypeEnum>().valueToKey(static_cast<int>(type));
}

VideoAdsService* VideoAds() {
  const ProvidedVideoAds& provided = Runtime::State<ProvidedVideoAds>();
  // The QPointer clears itself when the owner is destroyed, but the plain service pointer does
  // not, so the owner is what gets tested.
  return provided.owner ? provided.service : nullptr;
}

void ProvideVideoAds(QObject* owner, VideoAdsService* service) {
  Runtime::State<ProvidedVideoAds>() = {owner, service};
}

// The result refers to fields of gift and must not outlive it.
std::optional<VideoLog> VideoLogOf(GiftLogClass& gift, AdsTypeEnum stage) {
  switch (stage) {
    case AdsTypeEnum::EndOfLevel:
      return VideoLog{gift.WatchLevelVideoCount, gift.LastSeenLevelAdsTimestamp,
                      gift.UnlockLevelAdsTimestamp};
    case AdsTypeEnum::GiftMenu:
      return VideoLog{gift.WatchedCount, gift.LastSeenAdsTimestamp, gift.UnlockAdsTimestamp};
    case AdsTypeEnum::EndOfCrossyLevel: {
      IntervalVideoAdsLogClass& log = gift.Video_CrossyEndOfLevelLog;
      return VideoLog{log.WatchLevelVideoCount, log.LastSeenLevelAdsTimestamp,
                      log.UnlockLevelAdsTimestamp};
    }
    case AdsTypeEnum::ExtraSlotOnline:
      return VideoLog{gift.ExtraSlotWatchedCount, gift.ExtraSlotLastSeenAdsTimestamp,
                      gift.ExtraSlotUnlockAdsTimestamp};
    default:
      return std::nullopt;
  }
}

double VideoClock(AdsTypeEnum stage) {
  // A placement's unlock time has to be compared with the clock of that same placement.
  return stage == AdsTypeEnum::ExtraSlotOnline
             ? UtcTimeHelper::UtcTimestamp()
             : ConvertToUnixTimestamp(Runtime::Get().Clock().UtcNow());
}

}  // namespace korvel
