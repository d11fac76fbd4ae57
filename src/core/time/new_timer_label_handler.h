#pragma once

#include <QPointer>

#include "core/time/countdown_label.h"

namespace korvel {

class NewTimerHandler;

class NewTimerLabelHandler : public CountdownLabel {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Shows the label and binds it to a countdown. Bind after starting that: a start drops listeners.
  void Init(NewTimerHandler* handler);

 private:
  void OnEnable() override;
  void OnDisable() override;

  QPointer<NewTimerHandler> handler_;
};

}  // namespace korvel
