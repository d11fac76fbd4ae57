#pragma once

#include <QString>
#include <functional>

#include "core/dialog/dialog_box_type.h"
#include "core/text/language_manager.h"
#include "engine/core/event.h"
#include "engine/widgets/sprite.h"

namespace korvel {

// What to tell or ask the player. `message` and `title` are already shaped.
struct Dialog {
  QString message;
  DialogBoxTypeEnum type = DialogBoxTypeEnum::Message;
  std::function<void(bool ok)> callback;
  Action on_close;
  QString title;
  QString confirm_btn_label;  // "OK label-No label", unshaped. Only a Confirm uses it.
  Sprite img;
  bool close_on_ok = true;
  bool lock_cancel_and_back = false;
  bool show_korvel = false;
  int font_size = 0;  // 0 for the default.
};

// In the common dialog, which replaces whatever it showed before. Callers need not know the
// dialog's class, so that a change to its screen rebuilds little else.
void ShowDialog(Dialog dialog);

// A text of the table with one OK button.
void ShowNotice(Texts text, std::function<void(bool ok)> callback = {});

}  // namespace korvel
