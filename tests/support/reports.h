#pragma once

#include <QStringList>

#include "core/analytics/analytics_manager.h"

namespace korvel {

// The reports made since the last call, each as "key=value&key=value...".
inline QStringList TakeReports() {
  QStringList reports;
  for (const ReportForm& form : AnalyticsManager::TakePendingReports()) {
    QStringList fields;
    for (const auto& [key, value] : form) fields.append(key + '=' + value);
    reports.append(fields.join('&'));
  }
  return reports;
}

}  // namespace korvel
