#include "platform/desktop/desktop_device.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSysInfo>

namespace korvel {

// Derived and not stored: like a phone's identifier, it survives the wiping of the game's data.
DesktopDevice::DesktopDevice(const QString& data_dir)
    : identifier_(QCryptographicHash::hash(
                      QSysInfo::machineUniqueId() + QDir(data_dir).canonicalPath().toUtf8(),
                      QCryptographicHash::Md5)
                      .toHex()) {}

QString DesktopDevice::Model() const { return QSysInfo::prettyProductName(); }

}  // namespace korvel
