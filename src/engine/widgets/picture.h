#pragma once

#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

#include "engine/widgets/sprite.h"

namespace korvel {

// Shows a sprite, fitted and centred in its bounds. It costs nothing while hidden. Each new size or
// tint is rasterised anew, so animate its scale and opacity instead. A soft drawing (a cloud, a
// glow) looks the same rasterised at a lower `detail` and stretched, in a fraction of the memory.
class Picture : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString source READ Source WRITE SetSprite NOTIFY spriteChanged)
  Q_PROPERTY(QColor tint MEMBER tint_ WRITE SetTint NOTIFY tintChanged)
  Q_PROPERTY(bool stretch MEMBER stretch_)
  Q_PROPERTY(qreal detail MEMBER detail_)  // Pixels rasterised per pixel shown, at most 1.

 public:
  Picture();

  const Sprite& GetSprite() const { return sprite_; }
  const QString& Source() const { return sprite_.name; }
  void SetSprite(const Sprite& sprite);
  void SetTint(const QColor& tint);

 signals:
  void spriteChanged();
  void tintChanged();

 private:
  QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

  Sprite sprite_;
  QColor tint_ = Qt::white;
  bool stretch_ = false;
  qreal detail_ = 1;
};

}  // namespace korvel
