#include "core/analytics/mask_tokens.h"

#include <QRegularExpression>

namespace korvel {

QString MaskTokens(QString text, const QStringList& secrets) {
  static const QRegularExpression kNamedToken(
      R"(((?:tokens?|auth(?:orization)?)\s*[\\"':=][\\"':=\s]*+))"  // The name, its punctuation,
      R"((?!null\b))"                                               // unless there is no token,
      R"((?:\[[^\]]*\]?|[^"',}&\n]+))",  // then a list or a single value.
      QRegularExpression::CaseInsensitiveOption);
  for (const QString& secret : secrets) {
    if (!secret.isEmpty()) text.replace(secret, "***");
  }
  return text.replace(kNamedToken, "\\1***");
}

}  // namespace korvel
