#pragma once

#include "core/menus/pop_up_menu.h"
#include "engine/widgets/label.h"

namespace korvel {

// Before certain crossword levels, the mascot asks the player to invite friends.
class InviteMessageMenu : public PopUpDialogBoxMenu<InviteMessageMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Label* message MEMBER Message REQUIRED)

 public:
  void Prepare(int level_id);

  Label* Message = nullptr;
};

}  // namespace korvel
