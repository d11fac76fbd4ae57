#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// So that a failed expectation shows the text and not its code units.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
