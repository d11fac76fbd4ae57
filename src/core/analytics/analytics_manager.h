#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "engine/http/http.h"
#include "platform/analytics_client.h"

namespace korvel {

enum class AnalyticsSegments { Online, UItrack };

using ReportForm = HttpFields;

// Events go to the analytics service, and diagnostic reports to the account server. Tokens are
// masked in both errors and reports.
class AnalyticsManager {
 public:
  // An id is parts joined by ":": the area, the action, then its details.
  static void DesignEvent(const QString& id);
  static void NewDesignEvent(AnalyticsSegments base_segment, const QStringList& segments);
  static QString BuildGADesignEvent(AnalyticsSegments base_segment, const QStringList& segments);
  static QString CheckGASegmentLimit(const QString& segment);

  static void ErrorEvent(AnalyticsErrorSeverity severity, const QString& message);
  static void NewErrorEvent(AnalyticsErrorSeverity severity, const QString& title,
                            const QStringList& keys = {}, const QStringList& values = {});
  static QString GetDefaultErrString(const QString& title);
  static QString AddKeyValueToErrString(const QString& msg, const QString& key,
                                        const QString& value);

  // Queues the report, since some are made before there is a scene to send them from.
  static void NewReport(const QString& title, int report_id, const QStringList& keys,
                        const QStringList& values);
  static void SendPendingReports();
  // Empties the queue, oldest first.
  static std::vector<ReportForm> TakePendingReports();
  static QString GetUserInfo();
};

}  // namespace korvel
