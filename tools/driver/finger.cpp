/*
 * Finds where a finger could press an item by trying five points on it and searching down from the
 * canvas for what would take a press there. The point counts if the taker is the item or lies
 * inside it.
 */
#include "driver/finger.h"

#include "engine/scene/stage.h"

namespace korvel {
namespace {

constexpr double kSmallestTarget = 8;  // Canvas units.

QQuickItem* TopmostTaker(QQuickItem* item, QPointF in_window) {
  if (!item->isVisible() || !item->isEnabled() || item->scale() == 0) return nullptr;
  const bool inside = item->contains(item->mapFromScene(in_window));
  // Without clipping, children may reach beyond their parent, so the search goes on even when the
  // point misses it.
  if (item->clip() && !inside) return nullptr;
  QList<QQuickItem*> children = item->childItems();
  // Equal z keeps child order, so the reverse walk meets the frontmost sibling first.
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  for (auto child = children.crbegin(); child != children.crend(); ++child) {
    if (QQuickItem* taker = TopmostTaker(*child, in_window)) return taker;
  }
  return inside && item->acceptedMouseButtons().testFlag(Qt::LeftButton) ? item : nullptr;
}

}  // namespace

std::optional<QPointF> ReachablePoint(QQuickItem* item) {
  QQuickItem* canvas = Stage::Get().Canvas();
  if (item->mapRectToItem(canvas, item->boundingRect()).width() < kSmallestTarget) return {};
  for (const QPointF share : {QPointF(0.5, 0.5), {0.2, 0.5}, {0.8, 0.5}, {0.5, 0.2}, {0.5, 0.8}}) {
    const QPointF point = item->mapToScene({item->width() * share.x(), item->height() * share.y()});
    const QQuickItem* taker = TopmostTaker(canvas, point);
    if (taker == item || item->isAncestorOf(taker)) return point;
  }
  return {};
}

}  // namespace korvel
