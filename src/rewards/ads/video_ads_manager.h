#pragma once

#include <map>

#include "core/ads/video_ads.h"
#include "engine/scene/component.h"
#include "engine/scene/unique.h"
#include "rewards/ads/ad_network_manager.h"
#include "rewards/ads/video_rules.h"

namespace korvel {

struct AdsInfoClass;

// Rewarded videos: which placement asks, each placement's views and lock in the gift log, the
// request's time-out and the pay. Until the ads configuration is applied every placement is off.
class VideoAdsManager : public Unique<VideoAdsManager>, public VideoAdsService {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::AdNetworkManager* adNetworkHandler MEMBER AdNetworkHandler REQUIRED)
  // In plain Persian: the label of a button whose video can be asked for.
  Q_PROPERTY(QString activeText MEMBER active_caption_ REQUIRED)

 public:
  // Applies the configuration, once, in the order of the placements, up to the first failure,
  // whose text it returns. What was applied before it stays.
  QString Init(const AdsInfoClass& info);

  void OnAdsClick() override;
  void CheckVideoAd(AdsTypeEnum stage) override;
  void CheckForGetClientConfig(std::function<void(bool)> callback) override;
  int CoinsFor(AdsTypeEnum stage) const override { return AdNetworkHandler->GiftOf(stage); }
  QString ActiveText() const override;
  std::optional<VideoPlacement> Placement(AdsTypeEnum stage) const override;

  // From the ad network manager.
  void OnVideoSeen();
  void OnError(VideoAdsErrorTypeEnum type);
  // Ends the request's wait for the ad network, without an error.
  void StopChecking();

  // The placement's limit: the configured one, or the built-in one before any configuration.
  int GetAdsLimition(AdsTypeEnum stage) const;
  QString GetCurZoneId() const;

  AdNetworkManager* AdNetworkHandler = nullptr;
  int AdRequestTimeout = kDefaultAdRequestTimeout;
  bool AdsChecking = false;
  bool AdsCheckingCancelByTimer = false;
  bool AdsShowing = false;

 private:
  void componentComplete() override;
  void OnPause(bool paused) override;
  void RequestAdsIns(const QString& zone_id);
  Routine TimeRequest(int request);
  void AddVideoCoin();
  int TimeOffsetOf(AdsTypeEnum stage) const;
  bool MayOfferAtLevelEnd(AdsTypeEnum stage) const;

  QString active_caption_;
  std::map<AdsTypeEnum, VideoPlacement> placements_;
  int timed_request_ = 0;  // Raised to stop the time-out of the request.
  std::function<void(bool)> pending_ads_stage_callback_;
};

}  // namespace korvel
