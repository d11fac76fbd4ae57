/*
 * Takes the partner button's visibility from the configuration and tells listeners when it
 * changes.
 */
#include "rewards/ads/ad_banner_manager.h"

#include "rewards/ads/ads_info_class.h"

namespace korvel {

void AdBannerManager::Init(const AdsInfoClass& ads_info, double /*tehran_timestamp*/) {
  const bool shown = ads_info.stg.navbn.b == 1;
  // Stored before the event, so that listeners read the new value.
  if (std::exchange(PartnerButtonShown, shown) != shown) OnPartnerButtonChanged.Raise();
}

}  // namespace korvel

#include "moc_ad_banner_manager.cpp"
