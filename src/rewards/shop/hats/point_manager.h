#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/unique.h"
#include "engine/widgets/sprite.h"
#include "rewards/shop/shop.h"

namespace korvel {

// The player's points and level. The level is worn as a hat.
class PointManager : public Unique<PointManager> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QList<int> levelUpSeasons MEMBER LevelUpSeasons)

 public:
  static Sprite LoadHat(int hat_level);  // Nothing for a level that has no hat.

  PointClass PLayerCurentPoint() const { return {LoadHat(GetCurLevel())}; }
  int GetCurLevel() const;
  int GetLastScore() const;
  // Raises the level if the season just finished is one that does, so ask once per season.
  std::optional<PointClass> LevelUpCheck();

  QList<int> LevelUpSeasons;
};

}  // namespace korvel
