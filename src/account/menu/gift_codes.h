#pragma once

#include <QString>

namespace korvel {

// Checks a gift code with the server, pays it and redeems it, and tells the player how that went.
// The server passes a code until it is redeemed, so the store remembers those that are paid and
// not yet redeemed: they are redeemed again, never paid again.
void ClaimGiftCode(const QString& code);

}  // namespace korvel
