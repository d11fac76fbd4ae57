#pragma once

#include <QString>
#include <vector>

#include "engine/data/record.h"

namespace korvel {

// A place in the grid, or its size. Row 0 is at the top and column 0 at the right.
struct CrossyVector {
  double x = 0;  // Rows.
  double y = 0;  // Columns.
  KORVEL_RECORD(CrossyVector, x, y)
};

struct CrossyPatternModel {
  CrossyVector TableSize;
  KORVEL_RECORD(CrossyPatternModel, TableSize)
};

struct CrossyOptionModel {
  bool PlayVoice = false;
  QString FirstShuffle;
  CrossyPatternModel Pattern;
  KORVEL_RECORD(CrossyOptionModel, PlayVoice, FirstShuffle, Pattern)
};

struct CrossyWordPatternModel {
  int Direction = 0;      // 0 runs along the row; anything else runs down the column.
  CrossyVector Position;  // Of the first letter.
  KORVEL_RECORD(CrossyWordPatternModel, Direction, Position)
};

struct CrossyWordModel {
  QString word;
  CrossyWordPatternModel Pattern;
  KORVEL_RECORD(CrossyWordModel, word, Pattern)
};

// One crossword, as the server designs it.
struct CrossyLevelDataModel {
  const QString& MainWord() const { return word; }
  std::vector<QString> GetWords() const {
    std::vector<QString> words;
    for (const CrossyWordModel& answer : Words) words.push_back(answer.word);
    return words;
  }

  int Id = 0;
  QString word;  // The letters of the wheel.
  CrossyOptionModel Options;
  std::vector<CrossyWordModel> Words;
  std::vector<QString> ExWords;
  KORVEL_RECORD(CrossyLevelDataModel, Id, word, Options, Words, ExWords)
};

}  // namespace korvel
