#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QPolygonF>
#include <QQuickItem>

namespace korvel {

// An antialiased line of one colour with round ends and joins.
class Polyline : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double thickness MEMBER thickness_)

 public:
  Polyline();

  // From the centre of the item, with y up.
  const QPolygonF& Points() const { return points_; }
  void SetPoints(QPolygonF points);
  const QColor& Color() const { return color_; }
  void SetColor(const QColor& color);

 private:
  QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) override;

  QPolygonF points_;
  QColor color_ = Qt::white;
  double thickness_ = 16;
};

}  // namespace korvel
