/*
 * Loads the profile and the game info at creation, and holds the season in play. The profile comes
 * first from the current format, then from the old one, and failing both it starts afresh.
 * Progress questions compare the profile with the loaded game info.
 */
#include "core/game/game_manager.h"

#include "core/content/content.h"
#include "core/game/hub_services.h"
#include "core/profile/legacy/old_profile_helper.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"

namespace korvel {
namespace {

// 3 hours 30 minutes, added to UTC.
constexpr int kTehranOffsetSeconds = 12600;
constexpr LevelAddressClass kLastTutorialLevel{.SeasonId = 2, .LevelId = 0};

struct UpgradeGiftState {
  bool ignore = false;
};

}  // namespace

bool& GameManager::IgnoreUpgradeGift() { return Runtime::State<UpgradeGiftState>().ignore; }

void GameManager::OnCreate() {
  LoadProfile();
  GameInfoDb = LoadGameInfo();
}

void GameManager::LoadProfile() {
  // The old format is tried only when the current one does not load.
  ProfileDataLoaded = ProfileHelper::LoadProfile() || OldProfileHelper::LoadProfile();
  if (ProfileDataLoaded) return;
  CurrentProfile() = {};
  FirstStart = true;
  NewProfile = true;
}

void GameManager::OnFirstStartFinish() {
  FirstStart = false;
  ProfileHelper::SaveProfileVersion();
  AskHub(Hub().start_game);
}

bool GameManager::LoadSeason(int season_id) {
  std::optional<SeasonDatabase> season = LoadSeasonDatabase(season_id);
  // Returns before anything is assigned, so the season selected earlier stays in place.
  if (!season) return false;
  SelectedSeasonDb = std::move(*season);
  SelectedSeasonDb.SeasonId = season_id;
  CurrentProfile().Game.CurSeasonLog = ProfileHelper::GetSeasonLog(season_id);
  return true;
}

bool GameManager::AllLevelsFinished() const {
  // Season ids start at zero, so with 5 seasons the last is 4, and a SeasonId of 5 means that all
  // are done.
  return CurrentProfile().Game.SeasonId >= std::ssize(GameInfoDb.Seasons);
}

bool GameManager::TutPassed() const {
  return CurrentProfile().Game.HasPassed(kLastTutorialLevel.SeasonId, kLastTutorialLevel.LevelId);
}

QDateTime GameManager::GetDateTime() {
  // Static, so it may run before there is an Instance; it then falls back to the runtime's clock.
  if (Instance && Instance->TehranTime) return *Instance->TehranTime;
  return Runtime::Get().Clock().UtcNow().addSecs(kTehranOffsetSeconds);
}

}  // namespace korvel

#include "moc_game_manager.cpp"
