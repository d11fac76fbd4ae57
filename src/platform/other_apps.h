#pragma once

#include <QStringList>
#include <QUrl>

namespace korvel {

// The other apps on the phone. Going to one pauses the game, and coming back resumes it.
class OtherApps {
 public:
  virtual ~OtherApps() = default;

  // Throws PlatformError.
  virtual QStringList InstalledPackages() const = 0;
  // In the app `package`, or in any that takes the link when that is empty. False, with nothing
  // done, when there is no such app: then no pause and no return follow.
  virtual bool OpenLink(const QUrl& link, const QString& package) = 0;
};

}  // namespace korvel
