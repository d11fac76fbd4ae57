#pragma once

#include <QString>
#include <vector>

#include "engine/data/record.h"

namespace korvel {

// A special offer as the account server sends it.
struct OldSpecialOfferClass {
  QString oid;
  QString sku;
  QString id;     // Empty for no offer.
  double et = 0;  // Duration in seconds.
  int cc = 0;     // Coins.
  QString pr;     // Price.
  int ty = 0;
  std::vector<int> ln;  // Reminders, in seconds before the end.
  int ot = 0;
  QString motivateText;
  int gemCount = 0;
  KORVEL_RECORD(OldSpecialOfferClass, oid, sku, id, et, cc, pr, ty, ln, ot, motivateText, gemCount)
};

}  // namespace korvel
