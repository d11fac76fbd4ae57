#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "engine/data/record.h"
#include "modes/steps/steps.h"

namespace korvel {

struct WordTimeLog {
  QString word;
  std::int64_t time = 0;  // Unix seconds.
  KORVEL_RECORD(WordTimeLog, word, time)
};

// The player's own record of one round: kept on the phone, and sent as the round's result.
struct RoundResultLog {
  std::vector<WordTimeLog> words;
  int round_id = 0;
  int hints_count = 0;
  bool time_out = false;
  std::vector<DCHintWordLogClass> hint_log;
  QString state;  // How it came to be sent.
  std::vector<int> word_ids;
  KORVEL_RECORD(RoundResultLog, words, round_id, hints_count, time_out, hint_log, state, word_ids)
};

}  // namespace korvel
