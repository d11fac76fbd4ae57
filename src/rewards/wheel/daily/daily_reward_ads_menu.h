#pragma once

#include "core/ads/video_ads_btn_handler.h"
#include "core/menus/pop_up_menu.h"

namespace korvel {

// Offers a second spin of the wheel for a video. Its OK asks for the video and leaves it open.
class DailyRewardAdsMenu : public PopUpDialogBoxMenu<DailyRewardAdsMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::VideoAdsBtnHandler* videoAds MEMBER VideoAds REQUIRED)

 public:
  VideoAdsBtnHandler* VideoAds = nullptr;  // Of the daily reward's placement.
};

}  // namespace korvel
