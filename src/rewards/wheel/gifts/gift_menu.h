#pragma once

#include "core/dialog/dialog.h"

namespace korvel {

// The free-coins menu. Not built yet.
class GiftMenu {
 public:
  static void ShowMenu() { ShowNotice(Texts::Online_ComingSoon); }
  static void ChangeKorvelVavaroBtnConfig(const QString& /*config*/) {}
};

}  // namespace korvel
