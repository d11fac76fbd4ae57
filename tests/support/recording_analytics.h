/*
 * Appends what the game reports to public lists, one for each kind of event. Each list is in order
 * of arrival, but the order between different kinds is not kept.
 */
#pragma once

#include <QStringList>
#include <vector>

#include "platform/analytics_client.h"

namespace korvel {

// Keeps every event for a test to look at.
class RecordingAnalytics : public AnalyticsClient {
 public:
  struct Error {
    AnalyticsErrorSeverity severity;
    QString message;
  };
  struct Progression {
    ProgressionStatus status;
    QString id;
  };

  void Initialize() override { initialized = true; }
  void DesignEvent(const QString& id) override { design_events.append(id); }
  void ErrorEvent(AnalyticsErrorSeverity severity, const QString& message) override {
    errors.push_back({severity, message});
  }
  void ProgressionEvent(ProgressionStatus status, const QString& id) override {
    progressions.push_back({status, id});
  }

  // Stays true once set, so it does not show repeated calls of Initialize.
  bool initialized = false;
  QStringList design_events;
  std::vector<Error> errors;
  std::vector<Progression> progressions;
};

}  // namespace korvel
