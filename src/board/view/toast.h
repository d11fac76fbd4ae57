#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/label.h"

namespace korvel {

// A short message that slides in from the top and out again.
class Toast : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* body MEMBER Body REQUIRED)
  Q_PROPERTY(korvel::Label* errorMessageLabel MEMBER ErrorMessageLabel REQUIRED)

 public:
  void Show() { Start(Slide()); }

  QQuickItem* Body = nullptr;
  Label* ErrorMessageLabel = nullptr;

 private:
  void OnEnable() override;
  Routine Slide();
};

}  // namespace korvel
