#pragma once

#include <vector>

#include "online/match/match_info.h"

namespace korvel {

// A round's score by word length, as the end-of-round panel shows it.
struct RoundStats {
  static constexpr int kShortest = 3;
  static constexpr int kLongest = 7;

  // Fills Scores with one entry for each length from 3 to 7 (count times the rule's points for
  // that length, 0 where the rule names none) and adds them to TotalScore.
  void CalcScores(const MatchInfo::GeneratorRuleResponseModel& rule);

  int Words3Count = 0;
  int Words4Count = 0;
  int Words5Count = 0;
  int Words6Count = 0;
  int Words7Count = 0;
  std::vector<int> Scores;
  int TotalScore = 0;
};

}  // namespace korvel
