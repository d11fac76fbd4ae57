/*
 * Binds the page's slots to a run of levels, so that the button at slot n stands for level
 * `first_level` + n.
 */
#include "board/level_select/level_page.h"

#include "engine/scene/stage.h"

namespace korvel {

void LevelPage::Hold(QQmlComponent* button_template, int first_level, int count, int first_number) {
  for (int slot = static_cast<int>(buttons_.size()); slot < count; ++slot) {
    const QVariantMap properties{{"page", QVariant::fromValue<QObject*>(this)}, {"slot", slot}};
    buttons_.push_back(Instantiate<ButtonOnSeasonPanel>(button_template, this, properties));
  }
  first_level_ = first_level;
  if (std::exchange(count_, count) != count) emit countChanged();
  // Buttons past `count` are switched off, not destroyed: after 20 levels, a page given 5 keeps
  // slots 5 to 19 for later use.
  for (int slot = 0; slot < std::ssize(buttons_); ++slot) {
    ButtonOnSeasonPanel* button = buttons_[slot];
    button->SetActive(slot < count);
    button->LevelId = first_level + slot;
    button->SetHandlerId(button->LevelId);
    button->numberLvl->SetText(QString::number(first_number + slot));
  }
}

}  // namespace korvel

#include "moc_level_page.cpp"
