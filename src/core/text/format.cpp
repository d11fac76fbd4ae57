/*
 * Fills numbered placeholders and writes prices in Persian digits. A price sent as text is first
 * reduced to ASCII digits and parsed, then handed to the numeric PriceText, so both come out in
 * the same form.
 */
#include "core/text/format.h"

#include <QRegularExpression>
#include <string_view>

namespace korvel::format_detail {

QString Fill(const QString& pattern, const QStringList& values) {
  static const QRegularExpression kPlaceholder(R"(\{([0-9]{1,2})\})");
  QString filled;
  qsizetype copied = 0;
  for (const QRegularExpressionMatch& match : kPlaceholder.globalMatch(pattern)) {
    filled += pattern.sliced(copied, match.capturedStart() - copied);
    // With two values, "{1}/{0}/{7}" puts the second first and keeps "{7}", because value falls
    // back to the matched text.
    filled += values.value(match.capturedView(1).toInt(), match.captured());
    copied = match.capturedEnd();
  }
  return filled += pattern.sliced(copied);
}

}  // namespace korvel::format_detail

namespace korvel {
namespace {

constexpr char16_t kPersianZero = 0x06F0;
constexpr int kGroup = 3;

}  // namespace

QString PriceText(qint64 amount) {
  const QString digits = QString::number(amount < 0 ? -amount : amount);
  QString text = amount < 0 ? "-" : "";
  for (qsizetype i = 0; i < digits.size(); ++i) {
    // For 1234567 the separator comes before the 2 and the 5, where 6 and 3 digits are left.
    if (i > 0 && (digits.size() - i) % kGroup == 0) text += kPersianThousandsSeparator;
    text += QChar(kPersianZero + digits[i].digitValue());
  }
  return text;
}

QString PriceText(const QString& sent) {
  static constexpr std::u16string_view kSeparators = u",\u066C\u060C '";
  QString digits;
  for (const QChar ch : sent.trimmed()) {
    if (ch.isDigit()) {
      digits += QChar(u'0' + ch.digitValue());  // Persian and Arabic digits as well.
    } else if (kSeparators.find(ch.unicode()) == std::u16string_view::npos) {
      return sent;
    }
  }
  // Text without a digit, or a number too large for 64 bits, fails here and is returned as sent.
  bool whole = false;
  const qint64 amount = digits.toLongLong(&whole);
  return whole ? PriceText(amount) : sent;
}

}  // namespace korvel
