#pragma once

#include <QString>
#include <array>

#include "modes/crossword/crossy_records.h"

namespace korvel {

// The crossword's seasons: how many levels each holds, and what its chests pay. The row of a
// counter beyond the table is the default row; a negative one is row 0.
class CrossyGameInfoClass {
 public:
  static const CrossySeasonsClass& GetSeasonInfo(int row);
  // The level background of a season: a name under content/pictures/crossword/backgrounds.
  static QString GetSeasonBack(int season_id);
  // The number of the last level of a season (from 1): the sum of the level counts up to it.
  static int LastLevelNumberOf(int season_id);
  // The season that holds a level number (from 1).
  static int SeasonOfLevelNumber(int level_number);

  static const std::array<QString, 6> LevelBackName;
};

}  // namespace korvel
