#pragma once

#include <QImage>
#include <QString>
#include <utility>

namespace korvel {

// One of `count` columns of equal width into which a large picture is cut, so that only the columns
// in view need textures. It holds a few pixels of its neighbours on either side, for the texture
// to blend with at its edges, so that the joins do not show.
struct Slice {
  static constexpr int kBleed = 2;

  int index = 0;
  int count = 1;

  bool IsWhole() const { return count <= 1; }
  // Of a picture `width` pixels wide, the columns this slice shows, and those it is drawn with.
  std::pair<int, int> Columns(int width) const;
  std::pair<int, int> DrawnColumns(int width) const;
  bool operator==(const Slice&) const = default;
};

// What a Picture shows: a drawing of the content by name ("ui/coin" is
// content/pictures/ui/coin.svg), a drawing held in memory by its mounted path, or a decoded image.
// The default one is nothing.
struct Sprite {
  Sprite() = default;
  Sprite(QString drawing) : name(std::move(drawing)) {}
  Sprite(const char* drawing) : name(drawing) {}
  Sprite(QImage decoded) : image(std::move(decoded)) {}

  bool IsNull() const { return name.isEmpty() && image.isNull(); }
  bool Exists() const;   // False when the content has no such drawing.
  QString File() const;  // The drawing's; empty for a decoded image.
  bool operator==(const Sprite& other) const {
    return name == other.name && image.cacheKey() == other.image.cacheKey();
  }

  // The largest image of the sprite's own proportions that fits `bounds`, or one that fills it.
  // Null, with a warning, when the drawing is missing.
  QImage Render(QSize bounds, Qt::AspectRatioMode mode = Qt::KeepAspectRatio) const;

  QString name;
  QImage image;
};

}  // namespace korvel
