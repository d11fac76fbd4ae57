#pragma once

#include "engine/scene/component.h"

namespace korvel {

// Decides when a lesson is due, and holds the board's controls while it runs.
class LearnManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr int LearnCount = 5;

  void Check(int /*season_id*/, int /*level_id*/) {}
  void CheckExWordTut() {}
};

}  // namespace korvel
