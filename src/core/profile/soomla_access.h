#pragma once

#include <QString>

#include "engine/core/event.h"

namespace korvel {

// The player's coins, points and level. Each change is saved at once.
class SoomlaAccess {
 public:
  // Adds `value` to the saved balance, or takes it, down to no less than zero.
  static void SetCoin(int value, bool update_label, bool add);
  // Raised by SetCoin, when asked to update the label, with `value` and the new balance.
  static Event<int, int>& OnCoinValueChange();
  // Makes the balance in memory the saved one.
  static void RefreshUserProfile();

  // Both add to what the player has.
  static void SetPoint(int value);
  static void SetLevel(int value);

  // Who the player is, for the text of an error event.
  static QString GetUserInfo();
};

}  // namespace korvel
