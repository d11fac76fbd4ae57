#include "engine/bundles/mounted_files.h"

#include <QHash>
#include <QMutex>

namespace korvel::mounted {
namespace {

struct Folders {
  QMutex mutex;
  QHash<QString, QByteArray> files;  // By path.
  QHash<QString, int> generation;    // By folder, so that an old handle leaves a new mount alone.
  int mounts = 0;
};

// Pictures are drawn on other threads, so this outlives any one run of the game.
Folders& All() {
  static Folders folders;
  return folders;
}

}  // namespace

QString PathOf(const QString& folder, const QString& file) { return kScheme + folder + '/' + file; }

bool IsMountedPath(const QString& path) { return path.startsWith(kScheme); }

std::shared_ptr<void> Mount(const QString& folder,
                            std::vector<std::pair<QString, QByteArray>> files) {
  Folders& all = All();
  const QMutexLocker lock(&all.mutex);
  const QString prefix = PathOf(folder, {});
  all.files.removeIf([&](const auto& entry) { return entry.key().startsWith(prefix); });
  for (auto& [name, data] : files) all.files.insert(prefix + name, std::move(data));
  const int generation = all.generation[folder] = ++all.mounts;
  return std::shared_ptr<void>(nullptr, [folder, prefix, generation](void*) {
    Folders& all = All();
    const QMutexLocker lock(&all.mutex);
    if (all.generation.value(folder) != generation) return;
    all.files.removeIf([&](const auto& entry) { return entry.key().startsWith(prefix); });
    all.generation.remove(folder);
  });
}

std::optional<QByteArray> Read(const QString& path) {
  Folders& all = All();
  const QMutexLocker lock(&all.mutex);
  const auto found = all.files.constFind(path);
  if (found == all.files.cend()) return std::nullopt;
  return *found;
}

}  // namespace korvel::mounted
