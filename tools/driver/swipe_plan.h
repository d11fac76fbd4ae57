#pragma once

#include <QList>
#include <QPointF>
#include <QString>

namespace korvel {

struct SwipePlan {
  QList<QPointF> path;  // In the window.
  QString error;        // Why there is no path.
};

// The way a finger takes to form `word` on the wheel as it stands now. It passes through the middle
// between letters, so it touches no others.
SwipePlan PlanSwipe(const QString& word);

}  // namespace korvel
