#pragma once

#include "platform/desktop/desktop_apps.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_push.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "platform/platform.h"

namespace korvel {

// The desktop's services in the current run, from GameTest::before_scene on: what the game has
// asked of them, and what they tell it.
struct Desktop {
  static DesktopApps& Apps() { return dynamic_cast<DesktopApps&>(*Platform::Get().apps); }
  static DesktopPush& Push() { return dynamic_cast<DesktopPush&>(*Platform::Get().push); }
  static DesktopNotifications& Notifications() {
    return dynamic_cast<DesktopNotifications&>(*Platform::Get().notifications);
  }
  static const std::vector<DesktopShareSheet::Share>& Shares() {
    return dynamic_cast<DesktopShareSheet&>(*Platform::Get().share_sheet).shares;
  }
  static QStringList OpenedLinks() {
    QStringList links;
    for (const auto& opened : Apps().opened) links += opened.link.toString(QUrl::FullyEncoded);
    return links;
  }
};

}  // namespace korvel
