#pragma once

#include "engine/widgets/blocker.h"

namespace korvel {

// A popup that a page holds rather than the menu stack, such as the question whether to leave a
// level. It lies under the top bar with its page, so while it is shown the top bar takes no taps.
class PagePopup : public Blocker {
  Q_OBJECT
  QML_ANONYMOUS

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace korvel
