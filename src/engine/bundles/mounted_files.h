#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace korvel {

// Files held in memory, such as those of a loaded bundle, under names that pictures and sounds
// take as they take the content's: "mounted:<folder>/<file>". Any thread may read them.
namespace mounted {

inline constexpr char kScheme[] = "mounted:";

// The files stay readable while the handle lives. A folder mounted again replaces the old one.
[[nodiscard]] std::shared_ptr<void> Mount(const QString& folder,
                                          std::vector<std::pair<QString, QByteArray>> files);
QString PathOf(const QString& folder, const QString& file);
bool IsMountedPath(const QString& path);
std::optional<QByteArray> Read(const QString& path);

}  // namespace mounted
}  // namespace korvel
