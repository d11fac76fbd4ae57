#pragma once

#include <QString>

#include "engine/core/fatal_error.h"

namespace korvel {

// Another program holds the folder.
class FolderInUse : public FatalError {
 public:
  using FatalError::FatalError;
};

// Holds a folder for this process alone while it lives, so that two programs never share the files
// in it. The lock goes with the process, however that ends, and leaves nothing behind on the disk.
class FolderLock {
 public:
  // Throws FolderInUse when another holds it, and FatalError when it cannot be read; either way
  // nothing in the folder is touched.
  explicit FolderLock(const QString& folder);
  ~FolderLock();
  Q_DISABLE_COPY_MOVE(FolderLock)

 private:
  int descriptor_ = -1;
};

}  // namespace korvel
