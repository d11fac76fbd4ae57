#pragma once

#include "core/menus/menu.h"
#include "engine/widgets/input_field.h"

namespace korvel {

// The last page of a first start, where a new player may enter an inviter's code.
class InvitionMenu : public SimpleMenu<InvitionMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::InputField* invitionCode MEMBER InvitionCode REQUIRED)

 public:
  static bool IsOpen() { return Instance && Instance->IsActive(); }

  void OnBackPressed() override;

  Q_INVOKABLE void OnInviteClick();
  Q_INVOKABLE void OnRejectClick();
  // Ends the first start.
  void OnFinish();

  InputField* InvitionCode = nullptr;
};

}  // namespace korvel
