/*
 * Sets which top buttons show and whether they take taps, and shuts the settings tray through
 * UiBtnHandler.
 */
#include "core/chrome/top_bar_handler.h"

#include "core/chrome/ui_btn_handler.h"

namespace korvel {

void TopBarHandler::SetTopBar(bool setting, bool shop, bool online_shop) {
  ++changes_;
  SettingAnimOff();
  SettingBtn->SetActive(setting);
  ShopBtn->SetActive(shop);
  OnlineShopBtn->SetActive(online_shop);
}

void TopBarHandler::DisableTopBar(bool lock_top) {
  // Clamped at zero: a release with no lock held leaves 0, so the next lock still counts as 1.
  locks_ = std::max(0, locks_ + (lock_top ? 1 : -1));
  if (locks_ > 0) SettingAnimOff();
  for (Button* button : {SettingBtn, ShopBtn, OnlineShopBtn}) button->SetInteractable(locks_ == 0);
}

void TopBarHandler::SettingAnimOff() { UiBtnHandler::Instance->OffSetting(); }

}  // namespace korvel

#include "moc_top_bar_handler.cpp"
