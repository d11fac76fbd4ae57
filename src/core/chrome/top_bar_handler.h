#pragma once

#include "engine/scene/unique.h"
#include "engine/widgets/button.h"

namespace korvel {

// The buttons above every page. Each page chooses among them when it is shown.
class TopBarHandler : public Unique<TopBarHandler> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Button* settingBtn MEMBER SettingBtn REQUIRED)
  Q_PROPERTY(korvel::Button* shopBtn MEMBER ShopBtn REQUIRED)
  Q_PROPERTY(korvel::Button* onlineShopBtn MEMBER OnlineShopBtn REQUIRED)

 public:
  void SetTopBar(bool setting, bool shop, bool online_shop = false);
  // Counts the calls of SetTopBar, so that a page that lends the bar can tell whether another has
  // set it since.
  int Changes() const { return changes_; }
  // While any lock is held the buttons take no taps, and the settings tray stays shut. Each call
  // with true is released by one with false.
  void DisableTopBar(bool lock_top);
  void SettingAnimOff();

  Button* SettingBtn = nullptr;
  Button* ShopBtn = nullptr;
  Button* OnlineShopBtn = nullptr;

 private:
  int locks_ = 0;
  int changes_ = 0;
};

}  // namespace korvel
