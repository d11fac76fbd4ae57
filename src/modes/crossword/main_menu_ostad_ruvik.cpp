/*
 * Looks up the menu it stands in once, at start, and passes its own button's press on to that menu
 * by method name.
 */
#include "modes/crossword/main_menu_ostad_ruvik.h"

#include "core/menus/menu.h"

namespace korvel {

// Drawn behind whatever shares its place.
void MainMenuOstadRuvik::OnStart() {
  for (QQuickItem* above = parentItem(); above; above = above->parentItem()) {
    if (qobject_cast<MenuBase*>(above)) {
      MainMenuOrginal = above;
      break;
    }
  }
  const QList<QQuickItem*> siblings =
      parentItem() ? parentItem()->childItems() : QList<QQuickItem*>();
  // stackBefore takes a sibling under the same parent; an item already first stays put.
  if (!siblings.isEmpty() && siblings.front() != this) stackBefore(siblings.front());
}

void MainMenuOstadRuvik::PlayOstadRuvikBtn() {
  if (MainMenuOrginal) QMetaObject::invokeMethod(MainMenuOrginal, "KorvelPlusBtnClick");
}

}  // namespace korvel

#include "moc_main_menu_ostad_ruvik.cpp"
