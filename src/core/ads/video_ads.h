#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "core/ads/ads_type.h"
#include "engine/core/event.h"

namespace korvel {

struct GiftLogClass;

// One video placement as the ads configuration sets it.
struct VideoPlacement {
  bool active = false;
  int limit = 0;        // Videos before it locks.
  int time_offset = 0;  // Seconds: how long it stays locked, and the idle time that forgets views.
};

// The rewarded videos as a panel's video button, and the screen around it, see them. The ads
// feature's manager is this service; each enabled button hears every event.
class VideoAdsService {
 public:
  Event<const QString&> RequestAds;  // With the placement's zone id.
  Event<> OnAdLock;
  Event<> OnUnlockAds;
  Event<VideoAdsErrorTypeEnum> OnErrorCalback;
  Event<> OnRejectErr;          // The player gave up after an error.
  Event<> OnVideoSeenCallback;  // A video was watched to its end, and what it pays is paid.
  Event<> OnConfigured;         // The configuration has been applied: see Placement().

  // The placement of the video being asked for or shown.
  AdsTypeEnum Stage = AdsTypeEnum::None;

  // Asks the ad network for a video of Stage.
  virtual void OnAdsClick() = 0;
  // Raises OnAdLock or OnUnlockAds as the placement may offer a video now.
  virtual void CheckVideoAd(AdsTypeEnum stage) = 0;
  // True once the configuration has been applied, fetching it first when needed; false when the
  // player gives up on that.
  virtual void CheckForGetClientConfig(std::function<void(bool)> callback) = 0;
  // What one video of the placement pays.
  virtual int CoinsFor(AdsTypeEnum stage) const = 0;
  // The label of a button whose video can be asked for, shaped.
  virtual QString ActiveText() const = 0;
  // None until the configuration has been applied.
  virtual std::optional<VideoPlacement> Placement(AdsTypeEnum stage) const = 0;

 protected:
  ~VideoAdsService() = default;
};

// The scene's, or null before it has one.
VideoAdsService* VideoAds();
// For the scene's manager, `owner`, which is the service while it lives.
void ProvideVideoAds(QObject* owner, VideoAdsService* service);

// One placement's views, kept in the gift log, on the clock that VideoClock() reads.
struct VideoLog {
  int& count;
  double& last_seen;
  double& unlock_at;
};

// None for a placement that keeps no log.
std::optional<VideoLog> VideoLogOf(GiftLogClass& gift, AdsTypeEnum stage);
// Seconds since 1970: the online clock for the online mode's placement, the phone's for the rest.
double VideoClock(AdsTypeEnum stage);

}  // namespace korvel
