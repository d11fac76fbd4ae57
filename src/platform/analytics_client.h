/*
 * An interface for reporting events, none of whose methods returns a result.
 */
#pragma once

#include <QString>

namespace korvel {

// The desktop client logs these as numbers, Undefined as 0 up to Critical as 5, so reordering them
// changes its log.
enum class AnalyticsErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };
enum class ProgressionStatus { Start, Complete, Fail };

// Events are sent and forgotten.
class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;

  virtual void Initialize() = 0;
  virtual void DesignEvent(const QString& id) = 0;
  virtual void ErrorEvent(AnalyticsErrorSeverity severity, const QString& message) = 0;
  virtual void ProgressionEvent(ProgressionStatus status, const QString& id) = 0;
};

}  // namespace korvel
