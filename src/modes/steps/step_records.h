#pragma once

#include <QString>
#include <vector>

#include "engine/data/record.h"

namespace korvel {

// The letters and answers of one step, as the server sends them.
struct ChallangeModel {
  QString MainWord;            // All the letters of the wheel.
  QString FirstShuffle;        // Their first order; may be empty.
  std::vector<QString> Words;  // The answers, in the server's order, which the hints follow.
  bool PlayVoice = false;
  KORVEL_RECORD(ChallangeModel, MainWord, FirstShuffle, Words, PlayVoice)
};

struct GetChallangeClass {
  std::vector<ChallangeModel> Data;  // One a step, in step order.
  KORVEL_RECORD(GetChallangeClass, Data)
};

// A day's steps, as the server sends them.
struct DailyChallangeDataModel {
  int StepCount() const { return static_cast<int>(D.Data.size()); }

  int Id = 0;    // A different id is a new day.
  QString Date;  // Gregorian, yyyy-MM-dd.
  GetChallangeClass D;
  double Ts = 0;          // The day, in Unix seconds.
  std::vector<int> stps;  // The points that each step needs; as many as there are steps.
  KORVEL_RECORD(DailyChallangeDataModel, Id, Date, D, Ts, stps)
};

// The step that the board plays.
struct DCStepClass {
  int BaseWordLength = 0;  // Of the shortest answer.
  int PointStep = 0;       // The points that end it, where points end a step.
  ChallangeModel Data;
};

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
