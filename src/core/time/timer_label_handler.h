#pragma once

#include "core/time/countdown_label.h"

namespace korvel {

class TimerHandler;

// Hears the finish of its countdown even while hidden.
class TimerLabelHandler : public CountdownLabel {
  Q_OBJECT
  QML_ELEMENT

 public:
  TimerLabelHandler() : CountdownLabel(HearsFinish::kFromBinding) {}

  void Init(TimerHandler* handler);  // See Follow.
};

}  // namespace korvel
