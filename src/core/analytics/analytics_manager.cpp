/*
 * Shapes and sends design events, errors and diagnostic reports. Events and errors go straight to
 * the platform's analytics client, while NewReport() turns a report into form fields and queues it
 * in the Runtime's state. SendPendingReports() later takes the whole queue and sends each form to
 * the server. Masked() runs over complete error messages and over the values that callers put in
 * reports.
 */
#include "core/analytics/analytics_manager.h"

#include <QDebug>
#include <QLoggingCategory>

#include "core/analytics/korvel_build_info.h"
#include "core/analytics/mask_tokens.h"
#include "core/profile/profile.h"
#include "core/requests/network_config.h"
#include "core/requests/new_server_access.h"
#include "core/settings/settings.h"
#include "engine/core/runtime.h"
#include "engine/data/value.h"
#include "platform/platform.h"

namespace korvel {
namespace {

// With this threshold the ids logged at debug level stay hidden until the category is switched on.
Q_LOGGING_CATEGORY(EventLog, "korvel.analytics", QtWarningMsg)

// The analytics service takes no more than these.
constexpr int kMaxSegments = 4;
constexpr int kMaxSegmentLength = 16;

constexpr int kReportTimeOut = 30;

struct PendingReports {
  std::vector<ReportForm> forms;
};

QString Or(const QString& text, const QString& fallback) {
  return text.isEmpty() ? fallback : text;
}

QString Masked(const QString& text) {
  const Profile* profile = FindCurrentProfile();
  // The modes' access values, the crossword's password and the keys of the ad network and of the
  // store are as secret as the token.
  const Settings& settings = Settings::Get();
  // Before there is a profile there is no token to mask, but the settings' values are still
  // passed.
  return MaskTokens(text, {profile ? profile->NewOnline.token : QString(), settings.DcLabel,
                           settings.CrossyName, settings.CampLabel, settings.MenuName,
                           settings.MusicalName, settings.AdNetworkKey, settings.StoreSigningKey});
}

ReportForm CallerFields(const QStringList& keys, const QStringList& values) {
  // Keys and values pair up by index, so lists of unequal length cannot be matched. The report
  // still goes out, with this one field in place of the caller's.
  if (keys.size() != values.size()) return {{"report_error", "wrong key value"}};
  ReportForm form;
  for (qsizetype i = 0; i < keys.size(); ++i) {
    // An empty key at index 2 becomes key2, and an empty value becomes nULL, so no field is blank.
    form.emplace_back(Or(keys[i], "key" + QString::number(i)), Or(Masked(values[i]), "nULL"));
  }
  return form;
}

}  // namespace

void AnalyticsManager::DesignEvent(const QString& id) {
  Platform::Get().analytics->DesignEvent(id);
}

void AnalyticsManager::NewDesignEvent(AnalyticsSegments base_segment, const QStringList& segments) {
  // An id made of the area alone is not sent.
  if (segments.isEmpty()) {
    qCritical("NewDesignEvent failed because segments is empty");
    return;
  }
  DesignEvent(BuildGADesignEvent(base_segment, segments));
}

QString AnalyticsManager::BuildGADesignEvent(AnalyticsSegments base_segment,
                                             const QStringList& segments) {
  QString id = base_segment == AnalyticsSegments::Online ? "Online" : "UItrack";
  // A fifth segment and those after it are dropped. Online with Shop, an empty segment and
  // OpenedFromMainMenu gives Online:Shop:null:OpenedFromMainMe.
  for (const QString& segment : segments.mid(0, kMaxSegments))
    id += ':' + CheckGASegmentLimit(segment);
  qCDebug(EventLog).noquote() << id;
  return id;
}

QString AnalyticsManager::CheckGASegmentLimit(const QString& segment) {
  // An empty segment would put two colons side by side, so it gets a word of its own.
  return Or(segment.left(kMaxSegmentLength), "null");
}

void AnalyticsManager::ErrorEvent(AnalyticsErrorSeverity severity, const QString& message) {
  // Masking the finished message covers the title, keys and values that NewErrorEvent() has joined
  // into it.
  Platform::Get().analytics->ErrorEvent(severity, Masked(message));
}

void AnalyticsManager::NewErrorEvent(AnalyticsErrorSeverity severity, const QString& title,
                                     const QStringList& keys, const QStringList& values) {
  QString message = GetDefaultErrString(title);
  // Lists of unequal length are left out, and the error goes out with its version and title alone.
  if (keys.size() == values.size()) {
    for (qsizetype i = 0; i < keys.size(); ++i)
      message = AddKeyValueToErrString(message, keys[i], values[i]);
  }
  ErrorEvent(severity, message);
}

QString AnalyticsManager::GetDefaultErrString(const QString& title) {
  return Runtime::Get().AppVersion() + " | (DEV_REP) - " + title;
}

QString AnalyticsManager::AddKeyValueToErrString(const QString& msg, const QString& key,
                                                 const QString& value) {
  // Key code with value 500 adds " | code: 500", so pairs follow the title in the caller's order.
  return msg + " | " + key + ": " + value;
}

void AnalyticsManager::NewReport(const QString& title, int report_id, const QStringList& keys,
                                 const QStringList& values) {
  ReportForm form = CallerFields(keys, values);
  form.emplace_back("title", Or(title, "noTitle"));
  form.emplace_back("report_id", QString::number(report_id));
  form.emplace_back("client_ver", Or(Runtime::Get().AppVersion(), "nULL"));
  form.emplace_back("client_store_id", KorvelBuildInfo::kStoreId);
  // Read now and not when sending, so the report describes the player and device as they were when
  // it was made.
  form.emplace_back("user_info", GetUserInfo());
  Runtime::State<PendingReports>().forms.push_back(std::move(form));
}

void AnalyticsManager::SendPendingReports() {
  // The queue is emptied before the first request, so a report made during the loop waits for the
  // next call and does not disturb the list being walked.
  for (const ReportForm& form : TakePendingReports()) {
    NewServerAccess::Instance->Request<QString>(NewNetworkConfig::ProfileUrl() + "reporter",
                                                kReportTimeOut, {}, /*show_loading=*/false, form);
  }
}

std::vector<ReportForm> AnalyticsManager::TakePendingReports() {
  // Moves the forms out and leaves an empty list behind, so no report is handed out twice.
  return std::exchange(Runtime::State<PendingReports>().forms, {});
}

QString AnalyticsManager::GetUserInfo() {
  Value::Object info;
  // Reports can be made before a profile is loaded; the user fields are then missing, as they are
  // when empty, while the device fields always go in.
  if (const Profile* profile = FindCurrentProfile()) {
    if (!profile->NewOnline._id.isEmpty()) info.emplace_back("user_id", profile->NewOnline._id);
    if (!profile->ProfileVersion.isEmpty())
      info.emplace_back("profile_version", profile->ProfileVersion);
  }
  // The platform's device must be set before the first report is made, as it is used here without
  // a test.
  const Device& device = *Platform::Get().device;
  info.emplace_back("device_id", device.UniqueIdentifier());
  info.emplace_back("device_model", device.Model());
  info.emplace_back("build_version", Runtime::Get().AppVersion());
  return WriteJson(info);
}

}  // namespace korvel
