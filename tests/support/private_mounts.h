#pragma once

#include <QString>

namespace korvel {

// Whether this process is the one to run the test's body, in a mount namespace of its own where
// it may mount file systems, as any user may in a user namespace:
//
//   if (!InPrivateMounts()) return;
//
// The first process runs the test again in such a child, and takes the child's failures and skips
// for its own; it skips the test itself when the system makes no such namespaces.
bool InPrivateMounts();

// A file system in memory, mounted over a folder of the private mounts until it dies, with room
// for `bytes` and no more. The test is skipped when it cannot be made.
class SmallDisk {
 public:
  SmallDisk(const QString& folder, qint64 bytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool IsMounted() const { return mounted_; }
  qint64 FreeBytes() const;
  // Takes all of the free room but `bytes`, with a file that Empty() removes.
  void FillLeaving(qint64 bytes);
  void Empty();

 private:
  QString folder_;
  bool mounted_ = false;
};

}  // namespace korvel
