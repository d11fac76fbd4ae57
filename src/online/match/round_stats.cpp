/*
 * Turns a round's word counts into points per word length and their sum.
 */
#include "online/match/round_stats.h"

#include <algorithm>

namespace korvel {

void RoundStats::CalcScores(const MatchInfo::GeneratorRuleResponseModel& rule) {
  const int counts[] = {Words3Count, Words4Count, Words5Count, Words6Count, Words7Count};
  for (int length = kShortest; length <= kLongest; ++length) {
    const auto found =
        std::ranges::find(rule.words_points, length, &MatchInfo::PointRuleModel::word_length);
    const int point = found == rule.words_points.end() ? 0 : found->point;
    // Entries are appended and the total accumulates, so call this once per object: two 4-letter
    // words at 5 points append 10.
    Scores.push_back(counts[length - kShortest] * point);
  }
  for (const int score : Scores) TotalScore += score;
}

}  // namespace korvel
