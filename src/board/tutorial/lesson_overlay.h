#pragma once

#include <QPointer>
#include <algorithm>
#include <vector>

#include "engine/widgets/blocker.h"

namespace korvel {

// Lies over the board and the top bar during a lesson, and takes every touch except those on the
// controls that the lesson asks for.
class LessonOverlay : public Blocker {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OpenOver(std::vector<QPointer<QQuickItem>> controls) { open_over_ = std::move(controls); }
  void Close() { open_over_.clear(); }

  bool contains(const QPointF& point) const override {
    return Blocker::contains(point) && std::ranges::none_of(open_over_, [&](QQuickItem* control) {
             return control && control->contains(control->mapFromItem(this, point));
           });
  }

 private:
  std::vector<QPointer<QQuickItem>> open_over_;
};

}  // namespace korvel
