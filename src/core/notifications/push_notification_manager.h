#pragma once

#include "engine/scene/component.h"

namespace korvel {

// Lets the servers push to this player and to this store's players. The device's token waits in
// the store, from start to start, until the account server has taken it.
class PushNotificationManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Initialize();

 private:
  void InitPushMessaging();
  void OnTokenReceived(const QString& token);
};

}  // namespace korvel
