#pragma once

#include <QString>
#include <vector>

#include "core/profile/safe_int.h"
#include "engine/data/record.h"
#include "modes/steps/steps.h"

namespace korvel {

struct CrossySeasonLogClass {
  std::vector<QString> FoundSeasonExtraWord;
  KORVEL_RECORD(CrossySeasonLogClass, FoundSeasonExtraWord)
};

// The crossword level in play.
struct CrossyGameLogClass {
  SafeInt FoundWordCount;
  SafeInt FoundExWordCount;
  DCHintLogClass HintLog;
  std::vector<int> Log;  // Indices of the words found.
  CrossySeasonLogClass CurSeasonLog;
  std::vector<int> FoundGlobalExtraWordId;
  SafeInt HintCountLog;  // Never reset.
  bool ExtraWordKorvelPlusLearn = false;
  KORVEL_RECORD(CrossyGameLogClass, FoundWordCount, FoundExWordCount, HintLog, Log, CurSeasonLog,
                FoundGlobalExtraWordId, HintCountLog, ExtraWordKorvelPlusLearn)
};

struct CrossyProfileClass {
  int CurDesignId = -1;  // -1 between levels.
  SafeInt CurLevelId;
  SafeInt CurSeasonId;
  SafeInt CurWordChestId;
  SafeInt CurSeasonChestId;
  SafeInt FoundWordCount;  // Toward the word chest; grows only when a level ends.
  CrossyGameLogClass Game;
  std::vector<QString> DownloadedBundleName;  // Season characters already introduced.
  std::vector<int> InLevelPromtLog;           // Levels whose start prompt was shown.
  KORVEL_RECORD(CrossyProfileClass, CurDesignId, CurLevelId, CurSeasonId, CurWordChestId,
                CurSeasonChestId, FoundWordCount, Game, DownloadedBundleName, InLevelPromtLog)
};

}  // namespace korvel
