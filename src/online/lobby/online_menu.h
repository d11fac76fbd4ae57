#pragma once

#include "core/dialog/dialog.h"

namespace korvel {

// The online lobby. Not built yet.
class OnlineMenu {
 public:
  static void Show() { ShowNotice(Texts::Online_ComingSoon); }
  static void ExitOnline() {}
};

}  // namespace korvel
