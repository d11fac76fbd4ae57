/*
 * Takes the game from a loaded profile to the main menu, then serves the choice of season and
 * level. A first start waits in the account menu until OnFirstStartFinish; other starts go
 * straight on. Both paths meet in StartGame, whose version check leads to OnCheckVersionFinish and
 * the menu. LoadSeason has to succeed before StartNewLevel, which picks from the season that it
 * stored.
 */
#include "shell/startup/game_manager.h"

#include "board/level/level_manager.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "platform/platform.h"
#include "rewards/daily/daily_reward_helper.h"
#include "server/account/profile_api.h"
#include "server/analytics/analytics_manager.h"
#include "server/analytics/korvel_build_info.h"
#include "shell/content/content.h"
#include "shell/entrance/enterance_account_check_menu.h"
#include "shell/legacy/old_profile_helper.h"
#include "shell/main_menu/main_menu.h"
#include "shell/menus/menu_manager.h"
#include "shell/messages/message_manager.h"
#include "shell/profile/profile.h"
#include "shell/profile/profile_helper.h"
#include "shell/startup/linker.h"
#include "shell/upgrade/version_controller.h"

namespace korvel {
namespace {

// 3 hours 30 minutes, applied all year round.
constexpr int kTehranOffsetSeconds = 12600;
constexpr LevelAddressClass kLastTutorialLevel{.SeasonId = 2, .LevelId = 0};

}  // namespace

void GameManager::OnCreate() {
  LoadProfile();
  GameInfoDb = LoadGameInfo();
}

void GameManager::LoadProfile() {
  // The old profile is tried only when the current one fails to load.
  ProfileDataLoaded = ProfileHelper::LoadProfile() || OldProfileHelper::LoadProfile();
  if (ProfileDataLoaded) return;
  // The profile outlives the scene, so values left from an earlier scene are cleared here.
  CurrentProfile() = {};
  FirstStart = true;
  Linker::Link->DailyReward->FirstStart = true;
}

void GameManager::OnStart() {
  Platform::Get().analytics->Initialize();
  CheckStartGame();
}

void GameManager::CheckStartGame() {
  if (FirstStart) {
    EnteranceAccountCheckMenu::Show();
  } else {
    MenuManager::Instance->SetLockBack(true);
    StartGame();
  }
  AnalyticsManager::DesignEvent("DAU:" + KorvelBuildInfo::GetBuildInfo());
}

void GameManager::OnFirstStartFinish() {
  FirstStart = false;
  ProfileHelper::SaveProfileVersion();
  StartGame();
}

void GameManager::StartGame() { VersionController::CheckVersion(); }

void GameManager::OnCheckVersionFinish() {
  MainMenu::Show();
  ProfileAPI::CheckPendingCoinTokens();
}

void GameManager::CheckStartRequestsState() { Linker::Link->Message->CheckStartRequestState(); }

bool GameManager::LoadSeason(int season_id) {
  std::optional<SeasonDatabase> season = LoadSeasonDatabase(season_id);
  if (!season) return false;
  SelectedSeasonDb = std::move(*season);
  // Set after the move, which overwrites the whole database, its SeasonId included.
  SelectedSeasonDb.SeasonId = season_id;
  CurrentProfile().Game.CurSeasonLog = ProfileHelper::GetSeasonLog(season_id);
  return true;
}

void GameManager::StartNewLevel(int level_id) {
  const int level_count = static_cast<int>(SelectedSeasonDb.Levels.size());
  // With 10 levels, 12 becomes 9 and -3 becomes 0. With none, the upper bound is -1 and the outer
  // max still gives 0, a case that std::clamp does not allow.
  SelectedLevelId = std::max(0, std::min(level_id, level_count - 1));
  // The count is tested first, since index 0 does not exist in an empty list.
  if (level_count == 0 || SelectedSeasonDb.Levels[SelectedLevelId].Designs.empty()) {
    qWarning() << "Season" << SelectedSeasonDb.SeasonId << "has no design for level" << level_id;
    return;
  }
  Linker::Link->LevelMg->ShowLocalLevel();
}

bool GameManager::AllLevelsFinished() const {
  // Season ids count from 0: with 5 seasons this turns true at SeasonId 5.
  return CurrentProfile().Game.SeasonId >= std::ssize(GameInfoDb.Seasons);
}

bool GameManager::TutPassed() const {
  return CurrentProfile().Game.HasPassed(kLastTutorialLevel.SeasonId, kLastTutorialLevel.LevelId);
}

QDateTime GameManager::GetDateTime() {
  const std::optional<QDateTime>& from_server = Linker::Link->GameMg->TehranTime;
  // Without a server time, 20:45 UTC gives 00:15 on the next day, so the date changes at Tehran's
  // midnight.
  return from_server ? *from_server : Runtime::Get().Clock().UtcNow().addSecs(kTehranOffsetSeconds);
}

}  // namespace korvel

#include "moc_game_manager.cpp"
