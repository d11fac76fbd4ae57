#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace korvel {

// One level of the level select. A locked one is not interactable; the panel enables and disables
// all of them together.
class ButtonOnSeasonPanel : public Button {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Label* numberLvl MEMBER numberLvl REQUIRED)
  Q_PROPERTY(QQuickItem* buttonImg MEMBER ButtonImg REQUIRED)
  Q_PROPERTY(bool current MEMBER Current NOTIFY currentChanged)

 public:
  void Lock() { SetState(/*open=*/false, /*current=*/false); }
  void UnLock() { SetState(/*open=*/true, /*current=*/false); }
  // Also stops every tween that is not essential, and greets a side mode that has just opened.
  void CurrentLevel();

  Q_INVOKABLE void CallBtn();

  int LevelId = 0;
  Label* numberLvl = nullptr;
  QQuickItem* ButtonImg = nullptr;  // What pulses. The button's own scale is the panel's.
  bool Current = false;

 signals:
  void currentChanged();

 private:
  void SetState(bool open, bool current);
  Routine GlowCurrentLevel();
  void StartLevel();
};

}  // namespace korvel
