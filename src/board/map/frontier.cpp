/*
 * Clamps the profile's season and level separately, with finished progress mapped to one past the
 * last season.
 */
#include "board/map/frontier.h"

#include "core/game/game_manager.h"
#include "core/profile/profile.h"

namespace korvel {

Frontier CurrentFrontier() {
  const GameProfileClass& game = CurrentProfile().Game;
  const std::vector<SeasonInfoClass>& seasons = GameManager::Instance->GameInfoDb.Seasons;
  if (game.SeasonId >= std::ssize(seasons)) return {static_cast<int>(seasons.size()), 0};
  const int season_id = std::max(game.SeasonId, 0);
  // In a season of 40 levels a stored 45 gives 39; one without levels gives 0.
  return {season_id, std::max(0, std::min(game.LevelId, seasons[season_id].LevelCount - 1))};
}

}  // namespace korvel
