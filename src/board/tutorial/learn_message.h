#pragma once

#include <QStringList>

#include "engine/scene/component.h"
#include "engine/widgets/label.h"

namespace korvel {

// The lessons' message box: texts one after another, each left by the continue button.
class LearnMessage : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Label* message MEMBER Message REQUIRED)

 public:
  // `messages` are shaped already. `on_finish` runs when the last is left, before the box hides.
  void Show(Action on_finish, int font_size, QStringList messages);
  Q_INVOKABLE void OnContinueClick();

  Label* Message = nullptr;

 private:
  Action on_finish_;
  QStringList unread_;
};

}  // namespace korvel
