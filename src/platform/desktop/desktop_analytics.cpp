/*
 * Writes one info line for each analytics call, with enums as their numbers, so
 * ProgressionStatus::Fail reads as 2.
 */
#include "platform/desktop/desktop_analytics.h"

#include <QLoggingCategory>

namespace korvel {
namespace {

// The default threshold of warning lies above the info level used below.
Q_LOGGING_CATEGORY(analytics_log, "korvel.analytics", QtWarningMsg)

}  // namespace

void DesktopAnalytics::Initialize() { qCInfo(analytics_log) << "initialize"; }

void DesktopAnalytics::DesignEvent(const QString& id) {
  // Without noquote, QDebug would put the id in quotation marks.
  qCInfo(analytics_log).noquote() << "design" << id;
}

void DesktopAnalytics::ErrorEvent(AnalyticsErrorSeverity severity, const QString& message) {
  qCInfo(analytics_log).noquote() << "error" << static_cast<int>(severity) << message;
}

void DesktopAnalytics::ProgressionEvent(ProgressionStatus status, const QString& id) {
  qCInfo(analytics_log).noquote() << "progression" << static_cast<int>(status) << id;
}

}  // namespace korvel
