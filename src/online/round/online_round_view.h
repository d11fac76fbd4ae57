#pragma once

#include <QColor>

#include "core/time/timer_handler.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"

namespace korvel {

// What an online round adds to the board: its clock, its hint button with the hints left and
// their price in gems, and the bar of the words found.
class OnlineRoundView : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString background MEMBER Background)
  Q_PROPERTY(korvel::Button* hintButton MEMBER HintButton REQUIRED)
  Q_PROPERTY(korvel::Label* hintCount MEMBER HintCount REQUIRED)
  Q_PROPERTY(korvel::Label* hintPrice MEMBER HintPrice REQUIRED)
  Q_PROPERTY(korvel::ProgressBar* pointBar MEMBER PointBar REQUIRED)
  Q_PROPERTY(korvel::Label* pointBarLabel MEMBER PointBarLabel REQUIRED)
  Q_PROPERTY(QQuickItem* clockIcon MEMBER ClockIcon REQUIRED)
  // The clock's red, over it, seen while the last seconds pulse.
  Q_PROPERTY(QQuickItem* clockAlarm MEMBER ClockAlarm REQUIRED)
  Q_PROPERTY(korvel::Label* clockLabel MEMBER ClockLabel REQUIRED)
  Q_PROPERTY(korvel::TimerHandler* timerHandler MEMBER RoundTimer REQUIRED)

 public:
  // "found/total".
  void ShowPoints(int found, int total);
  void ShowHints(int left, int price, bool at_limit);
  void ShowTime();
  // The last seconds: the clock turns red and grows, and ticks, over and over until stopped.
  void StartPulse();
  void StopPulse();
  // Clock pulses since the round's view was made.
  int Pulses() const { return pulses_; }

  Q_INVOKABLE void OnHintClick();

  QString Background;
  Button* HintButton = nullptr;
  Label* HintCount = nullptr;
  Label* HintPrice = nullptr;
  ProgressBar* PointBar = nullptr;
  Label* PointBarLabel = nullptr;
  QQuickItem* ClockIcon = nullptr;
  QQuickItem* ClockAlarm = nullptr;
  Label* ClockLabel = nullptr;
  TimerHandler* RoundTimer = nullptr;
  QColor HintCountDefaultColor;

 private:
  void OnCreate() override;
  void OnDisable() override { StopPulse(); }

  int pulses_ = 0;
};

}  // namespace korvel
