/*
 * Converts between Qt's item coordinates, with a top left origin and y downwards, and positions
 * measured from centre to centre with y upwards. Local positions are relative to the parent's
 * centre in its own units; world positions are relative to the canvas centre and scaled down to
 * world units. Conversions between the two pass through the canvas.
 */
#include "engine/scene/transform.h"

#include <QQuickItem>

#include "engine/scene/stage.h"

namespace korvel {
namespace {

QPointF Centre(const QQuickItem* item) {
  return item ? QPointF(item->width() / 2, item->height() / 2) : QPointF();
}

QPointF FlipY(QPointF point) { return {point.x(), -point.y()}; }

QPointF CanvasToWorld(QPointF point) {
  return FlipY(point - Centre(Stage::Get().Canvas())) / kCanvasUnitsPerWorldUnit;
}

}  // namespace

// A 20 by 20 item at (0, 0) in a 100 by 100 parent has its centre 40 left of and 40 above the
// parent's, which gives (-40, 40).
QPointF LocalPosition(const QQuickItem* item) {
  return FlipY(item->position() + Centre(item) - Centre(item->parentItem()));
}

void SetLocalPosition(QQuickItem* item, QPointF position) {
  item->setPosition(Centre(item->parentItem()) + FlipY(position) - Centre(item));
}

// The item stands in as the parent here, so the zero point is its own centre.
QPointF WorldPosition(const QQuickItem* item) { return LocalToWorld(item, {}); }

void SetWorldPosition(QQuickItem* item, QPointF position) {
  SetLocalPosition(item, WorldToLocal(item->parentItem(), position));
}

QPointF WorldToLocal(const QQuickItem* parent, QPointF world) {
  const QQuickItem* canvas = Stage::Get().Canvas();
  const QPointF on_canvas = Centre(canvas) + FlipY(world * kCanvasUnitsPerWorldUnit);
  return FlipY(canvas->mapToItem(parent, on_canvas) - Centre(parent));
}

QPointF LocalToWorld(const QQuickItem* parent, QPointF local) {
  return CanvasToWorld(Stage::Get().Canvas()->mapFromItem(parent, Centre(parent) + FlipY(local)));
}

QPointF WindowToWorld(QPointF in_window) {
  return CanvasToWorld(Stage::Get().Canvas()->mapFromScene(in_window));
}

// Qt turns clockwise for positive degrees; with y upwards, positive is anticlockwise.
double Angle(const QQuickItem* item) { return -item->rotation(); }

void SetAngle(QQuickItem* item, double degrees) { item->setRotation(-degrees); }

void BringToFront(QQuickItem* item) {
  const QQuickItem* parent = item->parentItem();
  const QQuickItem* front = parent ? parent->childItems().constLast() : item;
  // Order among siblings decides only between those of equal z.
  if (front != item) item->stackAfter(front);
}

bool IsDrawn(const QQuickItem* item) {
  if (!item->isVisible()) return false;
  // isVisible already accounts for the ancestors, but opacity is each item's own: an opaque item
  // under a parent of opacity 0 is not drawn.
  for (; item; item = item->parentItem()) {
    if (item->opacity() <= 0) return false;
  }
  return true;
}

}  // namespace korvel
