#pragma once

#include <vector>

#include "platform/notification_center.h"

namespace korvel {

// Nothing wakes a desktop game that is closed, so notifications are kept and never shown.
class DesktopNotifications : public NotificationCenter {
 public:
  void RegisterChannel(const NotificationChannel& added) override { channel = added; }
  void Schedule(const LocalNotification& added) override { scheduled.push_back(added); }
  void CancelAll() override { scheduled.clear(); }

  NotificationChannel channel;
  std::vector<LocalNotification> scheduled;
};

}  // namespace korvel
