#pragma once

#include <QQmlComponent>
#include <span>

#include "board/level_select/button_on_season_panel.h"

namespace korvel {

// One page of the level select: the buttons of a run of levels. A page keeps the buttons it has
// made, and makes more only when it is given more levels than it ever held.
class LevelPage : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int count READ Count NOTIFY countChanged)

 public:
  // Shows `count` levels from `first_level` on, numbered from `first_number`.
  void Hold(QQmlComponent* button_template, int first_level, int count, int first_number);

  int Count() const { return count_; }
  int FirstLevel() const { return first_level_; }
  bool Holds(int level_id) const {
    return level_id >= first_level_ && level_id < first_level_ + count_;
  }
  // In level order.
  std::span<ButtonOnSeasonPanel* const> Buttons() const {
    return std::span(buttons_).first(count_);
  }
  ButtonOnSeasonPanel* ButtonOf(int level_id) const { return buttons_[level_id - first_level_]; }

 signals:
  void countChanged();

 private:
  std::vector<ButtonOnSeasonPanel*> buttons_;
  int first_level_ = 0;
  int count_ = 0;
};

}  // namespace korvel
