#include "engine/data/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <utility>

namespace korvel {
namespace {

// The folder itself is locked, not a file in it, so that a game that is turned away writes
// nothing. The lock is flock's, which SQLite's own locks of the files inside never meet.
int OpenFolder(const QString& folder) {
  return open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

FolderLock::FolderLock(const QString& folder) : descriptor_(OpenFolder(folder)) {
  if (descriptor_ < 0) {
    throw FatalError(QString("cannot open the data folder %1: %2").arg(folder, qt_error_string()));
  }
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
  const int error = errno;
  close(std::exchange(descriptor_, -1));
  if (error == EWOULDBLOCK) throw FolderInUse("another game is using the data folder " + folder);
  throw FatalError(
      QString("cannot lock the data folder %1: %2").arg(folder, qt_error_string(error)));
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);  // Which lets go of the lock.
}

}  // namespace korvel
