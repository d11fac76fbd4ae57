/*
 * Answers from fixed tables how many levels a season has, what its chests pay and which background
 * it uses, and turns season numbers into level numbers and back by summing the level counts of
 * GetSeasonInfo.
 */
#include "modes/crossword/crossy_game_info.h"

#include <algorithm>

namespace korvel {
namespace {

// Level count, level-chest coins, word-chest coins, words in the word chest.
constexpr std::array<CrossySeasonsClass, 17> kSeasons = {{
    {5, 50, 30, 7},
    {10, 60, 40, 14},
    {10, 70, 45, 20},
    {15, 75, 55, 25},
    {20, 80, 60, 28},
    {20, 85, 60, 28},
    {20, 90, 70, 30},
    {20, 95, 70, 30},
    {20, 100, 75, 32},
    {20, 105, 75, 32},
    {20, 110, 80, 35},
    {20, 115, 80, 35},
    {20, 120, 80, 35},
    {20, 125, 80, 35},
    {20, 130, 80, 35},
    {20, 135, 85, 37},
    {20, 135, 85, 37},
}};
constexpr CrossySeasonsClass kLaterSeasons = {20, 140, 90, 40};

// Seasons 0 to 3 have the window; from there the six take turns.
constexpr int kFirstTurningSeason = 4;

}  // namespace

const std::array<QString, 6> CrossyGameInfoClass::LevelBackName = {
    "Alyghapo", "BackBoardPlus_Mordab", "BackGroundBoards_Hill", "Chelsoton", "Tarvin", "Panjere"};

const CrossySeasonsClass& CrossyGameInfoClass::GetSeasonInfo(int row) {
  row = std::max(row, 0);
  return row < std::ssize(kSeasons) ? kSeasons[row] : kLaterSeasons;
}

QString CrossyGameInfoClass::GetSeasonBack(int season_id) {
  if (season_id < kFirstTurningSeason) return LevelBackName.back();
  // Season 4 gives (4 + 1) % 6 = 5, Panjere once more, and season 5 starts the round at index 0
  // with Alyghapo.
  return LevelBackName[(season_id + 1) % LevelBackName.size()];
}

int CrossyGameInfoClass::LastLevelNumberOf(int season_id) {
  int last = 0;
  for (int row = 0; row <= std::max(season_id, 0); ++row) last += GetSeasonInfo(row).LevelCount;
  return last;
}

// The search ends because each row adds levels. Number 6 is past season 0's last level, 5, but
// within season 1's, 15, so the result is 1; numbers below 1 give season 0.
int CrossyGameInfoClass::SeasonOfLevelNumber(int level_number) {
  int season = 0;
  while (LastLevelNumberOf(season) < level_number) ++season;
  return season;
}

}  // namespace korvel
