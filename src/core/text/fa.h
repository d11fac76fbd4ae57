#pragma once

#include <QString>

namespace korvel {

// Turns Persian text in typing order into what a left-to-right label must be given to show it:
// joined letter forms, in visual order. Shape a text once only; a second pass reverses it again.
class Fa {
 public:
  Fa() = delete;

  // Shapes each line by itself. A line break at the very end yields no empty last line.
  static QString faConvert(const QString& input);

  // As faConvert, for a text whose author marked the line breaks with ">".
  static QString FaConvertWithLine(const QString& input);
  static QString PrepareLine(QString input);

  // Numbers and runs of non-Persian characters (Latin words, "{0}") keep their own order.
  static QString faConvertLine(QStringView input);

  static bool isFarsi(QChar ch);

  // The form of `curr` between its neighbours, which are 0 where there is none.
  static QChar convertChar(int prev, int curr, int next);
};

}  // namespace korvel
