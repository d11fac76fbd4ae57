#pragma once

#include <memory>

#include "platform/analytics_client.h"
#include "platform/device.h"

namespace korvel {

// The phone's services as the game sees them. The program fills it in before the scene loads.
struct Platform {
  static Platform& Get();

  std::unique_ptr<Device> device;
  std::unique_ptr<AnalyticsClient> analytics;
};

}  // namespace korvel
