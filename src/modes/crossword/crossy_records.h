#pragma once

#include <QString>
#include <optional>

#include "board/board.h"
#include "engine/data/record.h"

namespace korvel {

// The season character that a crossword reply names: a bundle in the server's crossword folder.
struct SeasonBundleInfPlatformoModel {
  QString BundleName;
  QString Hash;  // The bundle's version: 32 hexadecimal digits.
  QString Crc;   // Decimal text of its CRC-32.
  KORVEL_RECORD(SeasonBundleInfPlatformoModel, BundleName, Hash, Crc)
};

// The crossword script's answer to a level request.
struct CrossyResponseClass {
  std::optional<CrossyLevelDataModel> DesignModel;  // Deciphered from Ds here, never sent.
  std::optional<SeasonBundleInfPlatformoModel> BI;
  QString Ds;      // The design, enciphered and in base64.
  bool E = false;  // The player has played every level there is.
  KORVEL_RECORD(CrossyResponseClass, BI, Ds, E)
};

// One row of the crossword's season table.
struct CrossySeasonsClass {
  int LevelCount = 0;
  int SeasonCoin = 0;      // Paid by the level chest of that season.
  int WordChestCoin = 0;   // Paid by the word chest of that row.
  int WordChestCount = 0;  // Words that fill it.
};

}  // namespace korvel
