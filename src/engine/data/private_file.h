#pragma once

#include <QFile>

namespace korvel {

// Takes all rights to a file or folder from everyone else. The owner's stay as the owner set them.
inline void MakePrivate(const QString& path) {
  constexpr QFile::Permissions kOwner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  QFile::setPermissions(path, QFile::permissions(path) & kOwner);
}

}  // namespace korvel
