/*
 * Checks a link's scheme, offers the link to the handler if there is one, and records it once
 * taken.
 */
#include "platform/desktop/desktop_apps.h"

#include <QDebug>

namespace korvel {
namespace {

// QUrl keeps schemes in lower case, so HTTPS matches too.
bool IsHarmless(const QUrl& link) {
  return link.isValid() && QStringList{"https", "http", "mailto", "sms"}.contains(link.scheme());
}

}  // namespace

bool DesktopApps::OpenLink(const QUrl& link, const QString& package) {
  if (!IsHarmless(link)) {
    qWarning() << "Refused to open a link of the kind" << link.scheme();
    return false;
  }
  if (handler_ && !handler_(link)) return false;
  opened.push_back({link, package});
  round_trip_.Report();
  return true;
}

}  // namespace korvel
