#pragma once

#include <QString>
#include <vector>

#include "core/content/design_class.h"
#include "engine/data/record.h"

namespace korvel {

struct SeasonLevelClass {
  std::vector<DesignClass> Designs;  // Each player is dealt one of them.
  int Coin = 0;
  KORVEL_RECORD(SeasonLevelClass, Designs, Coin)
};

struct SeasonDatabase {
  int SeasonId = 0;
  std::vector<SeasonLevelClass> Levels;
  std::vector<QString> ExtraWords;  // Profiles hold indices into it: only ever append.
  int Coin = 0;                     // With Point, the award for finishing the season.
  int Point = 0;
  QString LevelBackground;  // A picture.
  KORVEL_RECORD(SeasonDatabase, SeasonId, Levels, ExtraWords, Coin, Point, LevelBackground)
};

}  // namespace korvel
