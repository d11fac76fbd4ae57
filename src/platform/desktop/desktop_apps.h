#pragma once

#include <functional>
#include <vector>

#include "platform/desktop/round_trip.h"
#include "platform/other_apps.h"

namespace korvel {

// Takes web, mail and SMS links. Any other kind could start a program, and is refused.
class DesktopApps : public OtherApps {
 public:
  // Hands a link to the desktop. False when nothing there takes it.
  using LinkHandler = std::function<bool(const QUrl&)>;

  struct OpenedLink {
    QUrl link;
    QString package;
  };

  // Without a handler, links are only noted in `opened`.
  explicit DesktopApps(LinkHandler handler = {}) : handler_(std::move(handler)) {}

  QStringList InstalledPackages() const override { return installed; }
  bool OpenLink(const QUrl& link, const QString& package) override;

  QStringList installed;
  std::vector<OpenedLink> opened;

 private:
  LinkHandler handler_;
  RoundTrip round_trip_;
};

}  // namespace korvel
