#pragma once

#include <QString>
#include <QStringList>

namespace korvel {

// A text literal of the lobby's filter. A quote inside it is doubled, so that no id or title that
// a server sends can end the literal and add a clause of its own.
inline QString QuoteForFilter(const QString& text) {
  QString escaped = text;
  escaped.replace('\'', "''");
  return '\'' + escaped + '\'';
}

// Literals joined by ",", for "IN (…)".
inline QString QuotedList(const QStringList& texts) {
  QStringList quoted;
  for (const QString& text : texts) quoted << QuoteForFilter(text);
  return quoted.join(',');
}

}  // namespace korvel
