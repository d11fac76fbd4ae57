#pragma once

#include "engine/scene/component.h"

namespace korvel {

// Takes, when the scene starts, the orders that the store was paid for and the game never
// credited, as when it stopped in the middle of a purchase, and reports again the gems that the
// game server has not confirmed.
class PurchaseDelivery : public Component {
  Q_OBJECT
  QML_ELEMENT

 private:
  void OnStart() override;
};

}  // namespace korvel
