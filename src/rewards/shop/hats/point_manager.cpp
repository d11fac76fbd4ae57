/*
 * Reads the player's level and score from the current profile, and changes the level once a listed
 * season is over.
 */
#include "rewards/shop/hats/point_manager.h"

#include "core/profile/profile.h"
#include "core/profile/soomla_access.h"

namespace korvel {

Sprite PointManager::LoadHat(int hat_level) {
  const Sprite hat("Hat/Hat_" + QString::number(hat_level));
  return hat.Exists() ? hat : Sprite();
}

int PointManager::GetCurLevel() const { return CurrentProfile().Game.Level; }

int PointManager::GetLastScore() const { return CurrentProfile().Game.Point; }

std::optional<PointClass> PointManager::LevelUpCheck() {
  // The profile already stands in the next season here: in season 5, the list is searched for 4.
  if (!LevelUpSeasons.contains(CurrentProfile().Game.SeasonId - 1)) return std::nullopt;
  SoomlaAccess::SetLevel(1);
  return PLayerCurentPoint();
}

}  // namespace korvel

#include "moc_point_manager.cpp"
