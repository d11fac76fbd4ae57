#pragma once

#include <QString>
#include <vector>

#include "engine/data/record.h"

namespace korvel {

struct SeasonInfoClass {
  QString SeasonName;  // The picture of its title.
  int MapId = 0;
  int LevelCount = 0;
  KORVEL_RECORD(SeasonInfoClass, SeasonName, MapId, LevelCount)
};

// One step of the extra-word ladder: so many words pay so many coins.
struct ExtraWordLevelStruct {
  int WordCount = 0;
  int Coin = 0;
  KORVEL_RECORD(ExtraWordLevelStruct, WordCount, Coin)
};

struct GameInfoDatabase {
  std::vector<SeasonInfoClass> Seasons;
  std::vector<QString> GlobalExtraWord;  // Profiles hold indices into it: only ever append.
  std::vector<ExtraWordLevelStruct> ExtraWordLevels;
  int ExtraWordSeasonId = 0;  // With the next, the first level in which extra words count.
  int ExtraWordStartLevelId = 0;
  KORVEL_RECORD(GameInfoDatabase, Seasons, GlobalExtraWord, ExtraWordLevels, ExtraWordSeasonId,
                ExtraWordStartLevelId)
};

}  // namespace korvel
