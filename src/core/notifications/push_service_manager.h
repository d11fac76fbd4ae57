#pragma once

#include "core/notifications/push_notification_manager.h"

namespace korvel {

// Starts push messaging on a phone that has what it needs.
class PushServiceManager : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::PushNotificationManager* messageManager MEMBER MessageManager REQUIRED)

 public:
  PushNotificationManager* MessageManager = nullptr;

 private:
  void OnStart() override;
};

}  // namespace korvel
