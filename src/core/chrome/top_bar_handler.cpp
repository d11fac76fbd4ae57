#include "core/chrome/top_bar_handler.h"

#include "core/chrome/ui_btn_handler.h"

namespace korvel {

void TopBarHandler::SetTopBar(bool setting, bool shop, bool online_shop) {
  SettingAnimOff();
  SettingBtn->SetActive(setting);
  ShopBtn->SetActive(shop);
  OnlineShopBtn->SetActive(online_shop);
}

void TopBarHandler::DisableTopBar(bool lock_top) {
  for (Button* button : {SettingBtn, ShopBtn, OnlineShopBtn}) button->SetInteractable(!lock_top);
}

void TopBarHandler::SettingAnimOff() { UiBtnHandler::Instance->OffSetting(); }

}  // namespace korvel

#include "moc_top_bar_handler.cpp"
