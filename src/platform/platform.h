#pragma once

#include <memory>

#include "platform/ad_network.h"
#include "platform/analytics_client.h"
#include "platform/billing.h"
#include "platform/device.h"
#include "platform/notification_center.h"
#include "platform/other_apps.h"
#include "platform/push_client.h"
#include "platform/room_client.h"
#include "platform/share_sheet.h"

namespace korvel {

// The phone's services as the game sees them. The program fills it in before the scene loads.
struct Platform {
  static Platform& Get();

  std::unique_ptr<Device> device;
  std::unique_ptr<AnalyticsClient> analytics;
  std::unique_ptr<OtherApps> apps;
  std::unique_ptr<ShareSheet> share_sheet;
  std::unique_ptr<NotificationCenter> notifications;
  std::unique_ptr<PushClient> push;
  std::unique_ptr<RoomClient> rooms;
  std::unique_ptr<AdNetwork> ads;
  std::unique_ptr<Billing> billing;
};

}  // namespace korvel
