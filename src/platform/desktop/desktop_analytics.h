#pragma once

#include "platform/analytics_client.h"

namespace korvel {

// Writes events to the log category korvel.analytics, which is off unless QT_LOGGING_RULES asks.
class DesktopAnalytics : public AnalyticsClient {
 public:
  void Initialize() override;
  void DesignEvent(const QString& id) override;
  void ErrorEvent(AnalyticsErrorSeverity severity, const QString& message) override;
  void ProgressionEvent(ProgressionStatus status, const QString& id) override;
};

}  // namespace korvel
