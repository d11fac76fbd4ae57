#pragma once

#include "core/dialog/dialog.h"

namespace korvel {

// The coin and gem shop. Not built yet.
class ShopMenu {
 public:
  static void ShowShopMenu(bool /*is_gem_shop*/) { ShowNotice(Texts::Online_ComingSoon); }
};

}  // namespace korvel
