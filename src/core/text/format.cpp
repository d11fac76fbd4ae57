#include "core/text/format.h"

#include <QRegularExpression>

namespace korvel::format_detail {

QString Fill(const QString& pattern, const QStringList& values) {
  static const QRegularExpression kPlaceholder(R"(\{([0-9]{1,2})\})");
  QString filled;
  qsizetype copied = 0;
  for (const QRegularExpressionMatch& match : kPlaceholder.globalMatch(pattern)) {
    filled += pattern.sliced(copied, match.capturedStart() - copied);
    filled += values.value(match.capturedView(1).toInt(), match.captured());
    copied = match.capturedEnd();
  }
  return filled += pattern.sliced(copied);
}

}  // namespace korvel::format_detail
