#include "platform/desktop/desktop_apps.h"

#include <QDebug>

namespace korvel {
namespace {

bool IsHarmless(const QUrl& link) {
  return link.isValid() && QStringList{"https", "http", "mailto", "sms"}.contains(link.scheme());
}

}  // namespace

void DesktopApps::OpenLink(const QUrl& link, const QString& package) {
  if (!IsHarmless(link)) {
    qWarning() << "Refused to open a link of the kind" << link.scheme();
    return;
  }
  if (handler_ && !handler_(link)) return;
  opened.push_back({link, package});
  round_trip_.Report();
}

}  // namespace korvel
