/*
 * Gives each menu the canvas size and leaves templates and the stack to MenuManager, whose
 * Instance must exist by then.
 */
#include "core/menus/menu.h"

#include "core/menus/menu_manager.h"
#include "engine/scene/transform.h"

namespace korvel {

MenuBase::MenuBase() { setSize({kCanvasWidth, kCanvasHeight}); }

QString MenuBase::UnqualifiedName(const QMetaObject& type) {
  return QString(type.className()).section(':', -1);
}

void MenuBase::CreateFromTemplate(const QString& class_name) {
  MenuManager::Instance->CreateInstance(class_name);
}

void MenuBase::Push() {
  SetActive(true);
  MenuManager::Instance->OpenMenu(this);
}

void MenuBase::Pop() { MenuManager::Instance->CloseMenu(this); }

void MenuBase::SetLeftOut(bool left_out) {
  if (std::exchange(left_out_, left_out) == left_out) return;
  if (left_out) opacity_when_drawn_ = opacity();
  setOpacity(left_out ? 0 : opacity_when_drawn_);
}

}  // namespace korvel

#include "moc_menu.cpp"
