#pragma once

#include <QStringList>

namespace korvel {

// Stars out each of `secrets` wherever it stands, and whatever follows a name that ends in "token",
// "tokens", "auth" or "Authorization". It reads the text rather than parse it, because what gets
// reported is mostly JSON that does not parse.
QString MaskTokens(QString text, const QStringList& secrets);

}  // namespace korvel
