#pragma once

#include <QString>
#include <vector>

#include "engine/data/record.h"

namespace korvel {

// What the modes that play scored steps (the daily challenge, the campaign and the online rounds)
// share of the step board: the records of a step left half done.

// One hinted word. The crossword and the online rounds log their hints the same way.
struct DCHintWordLogClass {
  int WordId = 0;
  int Depth = 0;  // Index of the last letter revealed.
  QString Word;   // Filled by online rounds only.
  KORVEL_RECORD(DCHintWordLogClass, WordId, Depth, Word)
};

struct DCHintLogClass {
  std::vector<DCHintWordLogClass> Log;
  KORVEL_RECORD(DCHintLogClass, Log)
};

struct DCCurDayLogClass {
  int Id = -1;        // The challenge this log belongs to; -1 for none.
  int CurStepId = 0;  // The next step to play.
  DCHintLogClass HintLog;
  std::vector<int> Log;  // Indices of the step's words, in the order found.
  KORVEL_RECORD(DCCurDayLogClass, Id, CurStepId, HintLog, Log)
};

struct DCLogClass {
  DCCurDayLogClass CurDay;
  KORVEL_RECORD(DCLogClass, CurDay)
};

}  // namespace korvel
