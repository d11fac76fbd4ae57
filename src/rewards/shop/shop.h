#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "engine/widgets/sprite.h"

namespace korvel {

struct OldSpecialOfferClass;

// What the rest of the game may ask of the shop, its offers and the player's level.

// The coin shop, or the gem shop of the online mode.
void ShowShop(bool gems);

// The registered player's special offer, when one runs.
void ShowSpecialOffer();

// The offer that a new account brings, as the registration reply describes it.
void AddWelcomeOffer(const OldSpecialOfferClass& from);

// Asks whether a prompt (a rating request or a one-time pack) comes before this level. True when
// one shows; `start_level` then runs when it closes.
bool CheckLevelStartPrompt(int season_id, int level_id, const QString& level_number,
                           const std::function<void()>& start_level);

// The player's level, worn as a hat.
struct PointClass {
  Sprite Hat;
};

PointClass PlayerCurrentPoint();
int PlayerLastScore();
// Raises the level if the season just finished is one that does, so ask once per season.
std::optional<PointClass> PlayerLevelUpCheck();

}  // namespace korvel
