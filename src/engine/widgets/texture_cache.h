#pragma once

#include <QColor>
#include <QObject>
#include <list>
#include <memory>

#include "engine/widgets/sprite.h"

class QSGTexture;

namespace korvel {

// Sprites rasterised at the size they are shown. A texture lives while something shows it, and for
// a while after, since screens come back.
class TextureCache : public QObject {
 public:
  struct Key {
    Sprite sprite;
    QSizeF size;  // In canvas units.
    Qt::AspectRatioMode mode = Qt::KeepAspectRatio;
    QColor tint = Qt::white;

    bool operator==(const Key&) const = default;
  };

  static TextureCache& Get();
  TextureCache();

  // Null when the sprite cannot be drawn. Only for use while the scene graph is being updated.
  std::shared_ptr<QSGTexture> Texture(Key key);

  void DropUnused();

  // The pixels of a sprite at a size in pixels, kept from an earlier run where one drew them.
  static QImage Rasterise(const Key& key);

  struct Pixels {
    qsizetype shown = 0;
    qsizetype unused = 0;
  };
  Pixels Held() const;

 private:
  struct Entry {
    Key key;
    std::shared_ptr<QSGTexture> texture;
  };

  void DropUnusedBeyond(qsizetype pixel_budget);

  std::list<Entry> entries_;  // Most recently asked for first.
};

}  // namespace korvel
