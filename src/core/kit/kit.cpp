/*
 * Serves QML by passing each call on to the core's text table, shaper and click sound; an unknown
 * text name logs a warning and gives an empty string.
 */
#include "core/kit/kit.h"

#include <QDebug>

#include "core/chrome/ui_btn_handler.h"
#include "core/text/fa.h"
#include "core/text/language_manager.h"

namespace korvel {

QString Kit::text(const QString& member) const {
  const std::optional<Texts> found = LanguageManager::Find(member);
  if (!found) qWarning() << "No text is named" << member;
  return found ? LanguageManager::GetText(*found) : QString();
}

QString Kit::shape(const QString& persian) const { return Fa::faConvert(persian); }

void Kit::click() const { UiBtnHandler::ClickSound(); }

}  // namespace korvel

#include "moc_kit.cpp"
