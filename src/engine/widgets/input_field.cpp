/*
 * Cuts, converts and filters text one UTF-16 unit at a time before the field stores it, and
 * signals new text or look settings.
 */
#include "engine/widgets/input_field.h"

namespace korvel {
namespace {

constexpr int kLongestText = 1000;

}  // namespace

void InputField::SetText(const QString& text) {
  QString kept;
  // The cut comes first, so characters dropped below count towards the limit.
  for (QChar c : text.left(kLongestText)) {
    // Converted before Allows sees it, so U+06F5, whose digit value is 5, is kept as an ASCII 5.
    if (c.isDigit() && !multi_line_) c = QChar(u'0' + c.digitValue());
    if (Allows(c)) kept += c;
  }
  if (std::exchange(text_, kept) != kept) emit textChanged();
}

bool InputField::Allows(QChar c) const {
  switch (content_type_) {
    case ContentType::IntegerNumber:
      return c.isDigit();
    case ContentType::EmailAddress:
      return c > u' ' && c <= u'~';
    case ContentType::Standard:
      break;
  }
  return c == u'\n' ? multi_line_ : c.category() != QChar::Other_Control;
}

void InputField::SetPlaceholder(const QString& shaped_text) {
  placeholder_ = shaped_text;
  emit lookChanged();
}

void InputField::SetContentType(ContentType type) {
  content_type_ = type;
  emit lookChanged();
}

void InputField::SetMultiLine(bool multi_line) {
  multi_line_ = multi_line;
  emit lookChanged();
}

}  // namespace korvel
