#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "engine/core/event.h"

namespace korvel {

// An ad network. An ad is requested for a zone and then known by its id. Every callback comes
// later, on the main thread.
class AdNetwork {
 public:
  using OnAd = std::function<void(const QString& ad_id)>;
  using OnFailure = std::function<void(const QString& message)>;

  enum class Completion { Completed, Skipped, Unknown };

  struct RewardedAdCallbacks {
    // These two come in either order.
    std::function<void(Completion)> closed;
    Action rewarded;
    OnFailure failed;
  };

  // What the game draws of a native ad. Any of it may be empty.
  struct NativeAdContent {
    QString advertiser;
    QString title;
    QString description;
    QString call_to_action;
    QImage banner;
    QImage icon;
    QImage ad_choices;
  };

  struct NativeAdCallbacks {
    std::function<void(const NativeAdContent&)> impression;
    Action clicked;
    OnFailure failed;
  };

  virtual ~AdNetwork() = default;

  virtual void RequestRewardedAd(const QString& zone_id, OnAd on_ad, OnFailure on_failure) = 0;
  virtual void ShowRewardedAd(const QString& ad_id, RewardedAdCallbacks callbacks) = 0;

  virtual void RequestNativeAd(const QString& zone_id, OnAd on_ad, OnFailure on_failure) = 0;
  virtual void ShowNativeAd(const QString& ad_id, NativeAdCallbacks callbacks) = 0;
  virtual void DestroyNativeAd(const QString& ad_id) = 0;
};

}  // namespace korvel
