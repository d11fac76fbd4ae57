#pragma once

#include <QString>
#include <vector>

#include "engine/data/record.h"

namespace korvel {

// One puzzle. Every mode hands the board one of these.
struct DesignClass {
  int DesignUniqueId = 0;
  QString MainWord;      // All the letters of the wheel.
  QString FirstShuffle;  // Their first order; empty for that of MainWord.
  std::vector<QString> Words;
  bool PlayVoice = false;  // Finding MainWord itself earns praise.
  KORVEL_RECORD(DesignClass, DesignUniqueId, MainWord, FirstShuffle, Words, PlayVoice)
};

}  // namespace korvel
