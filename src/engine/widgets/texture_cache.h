#pragma once

#include <QColor>
#include <QObject>
#include <QThreadPool>
#include <list>
#include <memory>
#include <vector>

#include "engine/widgets/sprite.h"

class QSGTexture;

namespace korvel {

class RasterStore;

// Sprites rasterised at the size they are shown. A texture lives while something shows it, and for
// a while after, since screens come back. Pixels can be drawn ahead, on other threads, so that a
// screen that comes finds them ready and its frame is not held up.
class TextureCache : public QObject {
 public:
  struct Key {
    Sprite sprite;
    QSizeF size;  // In canvas units.
    Qt::AspectRatioMode mode = Qt::KeepAspectRatio;
    QColor tint = Qt::white;
    Slice slice;

    bool operator==(const Key&) const = default;
  };

  static TextureCache& Get();
  TextureCache();
  ~TextureCache() override;  // Waits for the drawing under way.

  // Starts drawing the pixels on another thread, unless they are drawn or being drawn already. They
  // are held until a texture is asked of them, or until more has been drawn ahead than a screen
  // needs, so that this costs memory only for a screen that comes soon.
  void Prepare(Key key);

  // Null when the sprite cannot be drawn. Only for use while the scene graph is being updated.
  // Waits for pixels that are being drawn ahead, and draws them here if no thread has begun.
  std::shared_ptr<QSGTexture> Texture(Key key);

  // Also what was drawn ahead and never shown.
  void DropUnused();

  // The pixels of a sprite at a size in pixels, kept from an earlier run where one drew them.
  static QImage Rasterise(const Key& key);

  // The pixels of the window that so many canvas units take.
  static QSize InPixels(const QSizeF& size);

  struct Pixels {
    qsizetype shown = 0;
    qsizetype unused = 0;
    qsizetype drawn_ahead = 0;  // And being drawn.
  };
  Pixels Held() const;

 private:
  class Drawing;

  struct Entry {
    Key key;
    std::shared_ptr<QSGTexture> texture;
  };

  static Key InPixels(Key key);
  static QImage Rasterise(const Key& key, const RasterStore& store);
  static QImage RasteriseWithAlpha(const Key& key, const RasterStore& store);
  static QImage RasteriseSlices(const Key& key, const RasterStore& store);
  void DropUnusedBeyond(qsizetype pixel_budget);
  void DropDrawnAheadBeyond(qsizetype pixel_budget);

  const RasterStore& store_;
  std::list<Entry> entries_;                        // Most recently asked for first.
  std::vector<std::shared_ptr<Drawing>> drawings_;  // Oldest first.
  QThreadPool workers_;
};

}  // namespace korvel
