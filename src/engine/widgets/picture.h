#pragma once

#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

#include "engine/widgets/sprite.h"
#include "engine/widgets/texture_cache.h"

namespace korvel {

// Shows a sprite, fitted and centred in its bounds. It costs nothing while hidden. Each new size or
// tint is rasterised anew, so animate its scale and opacity instead. A soft drawing (a cloud, a
// glow) looks the same rasterised at a lower `detail` and stretched, in a fraction of the memory.
// Its pixels are drawn on other threads before the frame that first shows it, together with those
// of the other pictures that come in that frame.
class Picture : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString source READ Source WRITE SetSprite NOTIFY spriteChanged)
  Q_PROPERTY(QColor tint MEMBER tint_ WRITE SetTint NOTIFY tintChanged)
  Q_PROPERTY(bool stretch MEMBER stretch_)
  Q_PROPERTY(qreal detail MEMBER detail_)  // Pixels rasterised per pixel shown, at most 1.
  // For a drawing far larger than the window, which it then fills as if stretched: the number of
  // columns that it is cut into. Only the columns in view hold textures, and those beside them are
  // drawn ahead, while it moves.
  Q_PROPERTY(int slices MEMBER slices_)

 public:
  Picture();

  const Sprite& GetSprite() const { return sprite_; }
  const QString& Source() const { return sprite_.name; }
  void SetSprite(const Sprite& sprite);
  void SetTint(const QColor& tint);

  // Starts drawing its pixels on other threads, for a screen that is to show it soon.
  void Prepare();

 signals:
  void spriteChanged();
  void tintChanged();

 private:
  QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) override;
  void updatePolish() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

  bool IsSliced() const { return slices_ > 1; }
  void Redraw();
  TextureCache::Key KeyOf(Slice slice = {}) const;
  // Those whose columns come within `margin` canvas units of the canvas.
  std::vector<int> SlicesWithin(qreal margin) const;
  QRectF AreaOf(Slice slice) const;
  void FollowSlices();
  QSGNode* UpdateSlices(QSGNode* old_node);

  Sprite sprite_;
  QColor tint_ = Qt::white;
  bool stretch_ = false;
  qreal detail_ = 1;
  int slices_ = 1;
  std::vector<int> slices_shown_;
  bool follows_frames_ = false;
  bool unprepared_ = true;  // Changed since its pixels were last asked for.
};

// Prepares every picture under `root`, which may still be hidden: for a screen that comes soon.
void PreparePictures(QQuickItem* root);

}  // namespace korvel
