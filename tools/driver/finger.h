#pragma once

#include <QPointF>
#include <QQuickItem>
#include <optional>

namespace korvel {

// A point in the window at which a finger would land on `item`, or on something inside it; nothing
// when it is hidden, covered or off the canvas.
std::optional<QPointF> ReachablePoint(QQuickItem* item);

// Every visible T below `root`, back to front.
template <class T>
QList<T*> VisibleItems(QQuickItem* root) {
  QList<T*> found;
  if (!root || !root->isVisible()) return found;
  if (auto* match = qobject_cast<T*>(root)) found += match;
  for (QQuickItem* child : root->childItems()) found += VisibleItems<T>(child);
  return found;
}

}  // namespace korvel
