#pragma once

#include <QPointer>

#include "core/time/countdown_text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace korvel {

class Countdown;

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
  Q_INVOKABLE void OnPointerClick();
  void Close() { SetActive(false); }
  void ShowPlainText(const QString& text);

  // Either may be absent.
  Label* TimerLabel = nullptr;
  QQuickItem* TimerLabelTmp = nullptr;  // Anything with a `text` that it shapes by itself.
  TimerMode Mode = TimerMode::ThreePart;
  bool AutoDisable = true;  // Hides when the countdown finishes.

 protected:
  // When a label that hides at the finish listens for it.
  enum class HearsFinish {
    kFromBinding,  // Hidden too, so that a label whose menu is closed is gone when it next opens.
    kWhileShown,
  };

  explicit CountdownLabel(HearsFinish hears_finish = HearsFinish::kWhileShown);

  // Shows the label and binds it to `countdown`, which it starts following as soon as it can be
  // seen. Bind after starting that: a start drops listeners.
  void Follow(Countdown* countdown);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Open();
  void ShowTime(const TimeInfoStruct& left);
  void HearFinish();

  QPointer<Countdown> countdown_;
  HearsFinish hears_finish_;
};

}  // namespace korvel
