/*
 * Turns a sprite into pixels of a wanted size, and works out where a large picture is cut into
 * slices. A decoded image takes precedence over the name; a name is read from memory if it is a
 * mounted path, and from the content's pictures otherwise.
 */
#include "engine/widgets/sprite.h"

#include <QDebug>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "engine/bundles/mounted_files.h"
#include "engine/core/runtime.h"

namespace korvel {
namespace {

QString DrawingPath(const QString& name) {
  return Runtime::Get().ContentPath("pictures/" + name + ".svg");
}

}  // namespace

std::pair<int, int> Slice::Columns(int width) const {
  if (IsWhole()) return {0, width};
  // Multiplied before dividing, so that neighbours meet without gap or overlap: 10 columns in 3
  // slices give 0 to 3, 3 to 6 and 6 to 10.
  return {width * index / count, width * (index + 1) / count};
}

std::pair<int, int> Slice::DrawnColumns(int width) const {
  const auto [first, end] = Columns(width);
  return {std::max(0, first - kBleed), std::min(width, end + kBleed)};
}

QString Sprite::File() const {
  return name.isEmpty() || mounted::IsMountedPath(name) ? QString() : DrawingPath(name);
}

bool Sprite::Exists() const {
  if (!image.isNull()) return true;
  if (mounted::IsMountedPath(name)) return mounted::Read(name).has_value();
  return QFile::exists(DrawingPath(name));
}

QImage Sprite::Render(QSize bounds, Qt::AspectRatioMode mode) const {
  if (!image.isNull()) return image.scaled(bounds, mode, Qt::SmoothTransformation);

  QSvgRenderer drawing;
  if (mounted::IsMountedPath(name)) {
    const std::optional<QByteArray> bytes = mounted::Read(name);
    // Unmounted while it waited to be drawn: whatever showed it has gone with its folder.
    if (!bytes) return {};
    drawing.load(*bytes);
  } else {
    drawing.load(DrawingPath(name));
  }
  if (!drawing.isValid()) {
    qWarning() << "Cannot draw the picture" << name;
    return {};
  }
  // A long thin drawing can round to a side of 0, which would make a null image.
  const QSize size = drawing.viewBoxF().size().scaled(bounds, mode).toSize().expandedTo({1, 1});
  QImage pixels(size, QImage::Format_ARGB32_Premultiplied);
  pixels.fill(Qt::transparent);
  QPainter painter(&pixels);
  drawing.render(&painter);
  return pixels;
}

}  // namespace korvel
