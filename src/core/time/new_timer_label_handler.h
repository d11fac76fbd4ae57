#pragma once

#include "core/time/countdown_label.h"

namespace korvel {

class NewTimerHandler;

// Hears the finish of its countdown only while shown.
class NewTimerLabelHandler : public CountdownLabel {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Init(NewTimerHandler* handler);  // See Follow.
};

}  // namespace korvel
