/*
 * Prepares visual-order text for Qt to draw: digits are swapped first, then each line is wrapped
 * in a left-to-right override so that the bidirectional algorithm does not reorder it again.
 */
#include "engine/widgets/label.h"

namespace korvel {
namespace {

constexpr QChar kLeftToRightOverride(0x202D);
constexpr QChar kPopDirection(0x202C);
constexpr char16_t kPersianZero = 0x06F0;

bool IsLatinWordPart(QChar c) { return c > u' ' && c <= u'~'; }

void UsePersianDigits(QString& text) {
  for (auto word = text.begin(); word != text.end();) {
    word = std::find_if(word, text.end(), IsLatinWordPart);
    const auto end = std::find_if_not(word, text.end(), IsLatinWordPart);
    // A word here is a run of printable ASCII without spaces, so "12:30" changes its digits and
    // keeps the colon, while "x2" has a letter and stays as it is.
    if (std::none_of(word, end, [](QChar c) { return c.isLetter(); })) {
      std::transform(word, end, word, [](QChar c) {
        return c.isDigit() ? QChar(kPersianZero + c.digitValue()) : c;
      });
    }
    word = end;
  }
}

}  // namespace

void Label::SetText(const QString& text) {
  if (std::exchange(text_, text) != text) emit textChanged();
}

void Label::SetFontSize(int size) {
  if (std::exchange(font_size_, size) != size) emit fontSizeChanged();
}

void Label::SetColor(const QColor& color) {
  if (std::exchange(color_, color) != color) emit colorChanged();
}

QString Label::DisplayText() const {
  if (text_.isEmpty()) return {};
  QString shown = text_;
  if (!latin_digits_) UsePersianDigits(shown);
  // An override ends with its paragraph, so each line needs its own pair.
  shown.replace('\n', QString(kPopDirection) + '\n' + kLeftToRightOverride);
  return kLeftToRightOverride + shown + kPopDirection;
}

}  // namespace korvel
