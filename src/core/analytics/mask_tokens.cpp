#include "core/analytics/mask_tokens.h"

#include <QRegularExpression>

namespace korvel {

QString MaskTokens(QString text, const QString& own_token) {
  static const QRegularExpression kNamedToken(
      R"(((?:tokens?|authorization)\s*[\\"':=][\\"':=\s]*+))"  // The name and its punctuation,
      R"((?!null\b))"                                          // unless there is no token,
      R"((?:\[[^\]]*\]?|[^"',}&\n]+))",                        // then a list or a single value.
      QRegularExpression::CaseInsensitiveOption);
  if (!own_token.isEmpty()) text.replace(own_token, "***");
  return text.replace(kNamedToken, "\\1***");
}

}  // namespace korvel
