#pragma once

#include <optional>

#include "core/content/game_info_database.h"
#include "core/content/season_database.h"

namespace korvel {

// Throws FatalError when the file is missing or unreadable, or lists no season or no ladder step.
GameInfoDatabase LoadGameInfo();

// Nothing when the file is missing or unreadable. SeasonId is `id`, whatever the file says.
std::optional<SeasonDatabase> LoadSeasonDatabase(int id);

// Throws FatalError naming the first thing that is missing. Cheap enough for every start: the
// season files are looked for, not read.
void CheckContent();

}  // namespace korvel
