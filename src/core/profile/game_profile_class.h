#pragma once

#include <vector>

#include "engine/data/record.h"

namespace korvel {

// Names the level that a log belongs to.
struct BaseLogClass {
  int SeasonId = 0;
  int LevelId = 0;
};

struct MainWordLogClass : BaseLogClass {
  std::vector<int> Log;  // Indices of the words found.
  KORVEL_RECORD(MainWordLogClass, SeasonId, LevelId, Log)
};

// One tile revealed.
struct HintLogStruct {
  int wordId = 0;
  int tileId = 0;
  KORVEL_RECORD(HintLogStruct, wordId, tileId)
};

struct HintLogClass : BaseLogClass {
  std::vector<HintLogStruct> Log;
  KORVEL_RECORD(HintLogClass, SeasonId, LevelId, Log)
};

struct SeasonLogClass {
  std::vector<int> FoundSeasonExtraWordId;
  std::vector<int> LevelLogs;  // For each level, which of its designs the player was dealt.
  KORVEL_RECORD(SeasonLogClass, FoundSeasonExtraWordId, LevelLogs)
};

// Progress in the main levels.
struct GameProfileClass {
  // Whether that level has been won. Every side mode opens by this rule.
  bool HasPassed(int season_id, int level_id) const {
    return SeasonId > season_id || (SeasonId == season_id && LevelId > level_id);
  }

  int SeasonId = 0;  // With LevelId, the first level not yet won.
  int LevelId = 0;
  int LastSeenSeasonId = 0;
  MainWordLogClass MainWordLog;
  std::vector<int> FoundGlobalExtraWordId;
  std::vector<SeasonLogClass> SeasonLog;  // Always empty, but part of a backup's form.
  SeasonLogClass CurSeasonLog;            // Of the season that is open.
  HintLogClass HintLog;
  int ExtraWordLevel = 0;
  int FoundExtraWordCount = 0;
  std::vector<int> LearnedId;  // Tutorial steps done.
  bool ExtraWordLearned = false;
  int Point = 0;
  int Level = 0;
  KORVEL_RECORD(GameProfileClass, SeasonId, LevelId, LastSeenSeasonId, MainWordLog,
                FoundGlobalExtraWordId, SeasonLog, CurSeasonLog, HintLog, ExtraWordLevel,
                FoundExtraWordCount, LearnedId, ExtraWordLearned, Point, Level)
};

}  // namespace korvel
