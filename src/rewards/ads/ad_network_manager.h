#pragma once

#include <memory>

#include "core/ads/ads_type.h"
#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

// One rewarded video at a time against the phone's ad network: the request, the show, and the
// pairing of its closed and rewarded answers, which may come in either order. Only the newest
// request and its attempt act: whatever an older one answers is dropped.
class AdNetworkManager : public Unique<AdNetworkManager> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int endLevelCoinCount MEMBER EndLevelCoinCount)
  Q_PROPERTY(int giftCoinCount MEMBER GiftCoinCount)
  Q_PROPERTY(int crossyEndLevelCoinCount MEMBER CrossyEndLevelCoinCount)

 public:
  // What a video pays before the configuration says otherwise, from the scene.
  int EndLevelCoinCount = 0;
  int GiftCoinCount = 0;
  int CrossyEndLevelCoinCount = 0;

  // One attempt to show a video.
  struct RewardedAdState {
    bool Closed = false;
    bool Rewarded = false;
    bool Finished = false;
    std::optional<double> reward_wait_ends;  // In real time, while the reward is awaited.
  };

  // A listener of the video manager's RequestAds.
  void StartAdsCheck(const QString& zone_id);
  // What one video of the placement pays.
  int GiftOf(AdsTypeEnum stage) const;
  int Gift() const;  // Of the placement being shown.

  int AdsRequestVersion = 0;
  std::shared_ptr<RewardedAdState> ActiveRewardedAd;

 private:
  using Attempt = std::shared_ptr<RewardedAdState>;

  bool IgnoreAdsCheckingResult(const QString& prefix) const;
  void OnRequestRewardedAdFailed(const QString& message);
  void ShowAd(const QString& ad_id, const Attempt& attempt);
  bool IsCurrent(const Attempt& attempt) const;
  void OnClosed(const Attempt& attempt, int completion);
  void OnRewarded(const Attempt& attempt);
  void OnShowFailed(const Attempt& attempt, const QString& message);
  void Complete(const Attempt& attempt);
  Routine WaitForReward(Attempt attempt);
};

}  // namespace korvel
