/*
 * Builds the mascot's request from a translated text and a title chosen by the level id.
 */
#include "account/invitations/invite_message_menu.h"

#include "core/text/fa.h"
#include "core/text/format.h"
#include "core/text/language_manager.h"

namespace korvel {
namespace {

// Levels 29 and 64 share one title, 104 and 144 another; any other id, such as 30, gets the
// default.
Texts MascotTitleAt(int level_id) {
  switch (level_id) {
    case 29:
    case 64:
      return Texts::Ruvik_Santoor;
    case 104:
    case 144:
      return Texts::Ruvik_Neyhanban;
    default:
      return Texts::Ruvik_Vidazive;
  }
}

}  // namespace

void InviteMessageMenu::Prepare(int level_id) {
  const QString title = LanguageManager::GetText(MascotTitleAt(level_id));
  // The title is filled in before the conversion, so the whole sentence is shaped together.
  Message->SetText(Fa::faConvert(Format(LanguageManager::GetText(Texts::InviteMsg), title)));
}

}  // namespace korvel

#include "moc_invite_message_menu.cpp"
