#pragma once

#include "core/time/countdown_text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace korvel {

// What the labels of both kinds of countdown share. A tap within one opens the special offer; give
// it no size, or disable it, where taps should pass through.
class CountdownLabel : public Button {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(korvel::Label* timerLabel MEMBER TimerLabel)
  Q_PROPERTY(QQuickItem* timerLabelTmp MEMBER TimerLabelTmp)
  Q_PROPERTY(korvel::timer_mode::TimerMode mode MEMBER Mode)
  Q_PROPERTY(bool autoDisable MEMBER AutoDisable)

 public:
  CountdownLabel();

  Q_INVOKABLE void OnPointerClick();
  void Close() { SetActive(false); }
  void ShowPlainText(const QString& text);

  // Either may be absent.
  Label* TimerLabel = nullptr;
  QQuickItem* TimerLabelTmp = nullptr;  // Anything with a `text` that it shapes by itself.
  TimerMode Mode = TimerMode::ThreePart;
  bool AutoDisable = true;  // Hides when the countdown finishes.

 protected:
  void ShowTime(const TimeInfoStruct& left);
  // Shows the label, which starts following its countdown as soon as it can be seen.
  void Open();
};

}  // namespace korvel
