#pragma once

#include <QString>

namespace korvel {

// Stars out `own_token` wherever it stands, and whatever follows a name that ends in "token",
// "tokens" or "Authorization". It reads the text rather than parse it, because what gets reported
// is mostly JSON that does not parse.
QString MaskTokens(QString text, const QString& own_token);

}  // namespace korvel
