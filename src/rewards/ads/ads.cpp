/*
 * Passes the rest of the game's requests on to the two ad managers and holds no state of its own.
 * Only the partner button's functions check that the native ads' manager exists; the other calls
 * need their manager to be there already.
 */
#include "rewards/ads/ads.h"

#include "rewards/ads/ad_banner_manager.h"
#include "rewards/ads/ads_info_class.h"
#include "rewards/ads/video_ads_manager.h"

namespace korvel {

QString ApplyAdsConfiguration(const Value& section, double timestamp) {
  const ReadAds ads = ReadAdsInfo(section);
  if (!ads.info) return ads.failure;
  // Videos come first: when their setup fails, the native ads keep whatever setup they had.
  if (QString failure = VideoAdsManager::Instance->Init(*ads.info); !failure.isEmpty()) {
    return failure;
  }
  AdBannerManager::Instance->Init(*ads.info, timestamp);
  return {};
}

bool PartnerButtonShown() {
  return AdBannerManager::Instance && AdBannerManager::Instance->PartnerButtonShown;
}

void OnPartnerButtonChange(QObject* owner, std::function<void()> changed) {
  if (AdBannerManager::Instance) {
    AdBannerManager::Instance->OnPartnerButtonChanged.Add(owner, std::move(changed));
  }
}

bool IsBillboardCheckPending() { return AdBannerManager::Instance->IsBillboardCheckPending; }

void ShowBillboard(const Action& on_close) { AdBannerManager::Instance->ShowBillboard(on_close); }

}  // namespace korvel
