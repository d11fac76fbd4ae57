#include "hub/upgrade/version_controller.h"

#include "board/board.h"
#include "core/analytics/analytics_manager.h"
#include "core/game/game_manager.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/storage_manager.h"
#include "engine/core/runtime.h"
#include "hub/messages/message_manager.h"
#include "hub/startup/game_starter.h"

namespace korvel {
namespace {

constexpr int kUpgradeGift = 90;
constexpr float kLastVersionWithShortSeasonLogs = 4.6F;
constexpr int kMostLevelsInASeason = 10'000;  // More than any season has had.

bool MayHaveShortSeasonLog(const QString& version) {
  bool is_number = false;
  const float number = version.toFloat(&is_number);
  return is_number && number <= kLastVersionWithShortSeasonLogs;
}

// The season's log must name a design for every level up to the current one. False when the
// profile is on a level that cannot be.
bool CheckCurSeasonLogForCurLevel() {
  const GameProfileClass& game = CurrentProfile().Game;
  if (game.LevelId >= kMostLevelsInASeason) return false;
  SeasonLogClass log = ProfileHelper::GetSeasonLog(game.SeasonId);
  if (std::ssize(log.LevelLogs) <= game.LevelId) {
    log.LevelLogs.resize(game.LevelId + 1);
    ProfileHelper::SaveSeasonLog(game.SeasonId, log);
  }
  return true;
}

// Older versions logged a lesson again and again, and had lessons that are gone.
void CheckCleanLearnList() {
  std::vector<int>& learned = CurrentProfile().Game.LearnedId;
  const int lessons = BoardLessonCount();
  if (std::ssize(learned) <= lessons) return;
  std::vector<int> clean;
  for (int step = 0; step < lessons; ++step) {
    if (std::ranges::count(learned, step) > 0) clean.push_back(step);
  }
  learned = std::move(clean);
  ProfileHelper::SaveLearnedId();
}

void RunUpgradeSteps() {
  if (MayHaveShortSeasonLog(CurrentProfile().ProfileVersion) && !CheckCurSeasonLogForCurLevel()) {
    AnalyticsManager::ErrorEvent(
        AnalyticsErrorSeverity::Warning,
        Runtime::Get().AppVersion() + " | DEV_REP CheckVersion:the level is out of range");
    return;
  }
  CheckCleanLearnList();
}

}  // namespace

void VersionController::CheckVersion() {
  if (CurrentProfile().ProfileVersion != Runtime::Get().AppVersion()) {
    // Together, so that a crash neither loses the gift nor pays it twice.
    const StorageManager::Transaction together;
    RunUpgradeSteps();
    UpdateProfileVersion();
    OnUpgradeFinish();
  }
  GameStarter::Instance->OnCheckVersionFinish();
}

void VersionController::UpdateProfileVersion() {
  CurrentProfile().ProfileVersion = Runtime::Get().AppVersion();
  ProfileHelper::SaveProfileVersion();
}

void VersionController::OnUpgradeFinish() {
  if (!GameManager::IgnoreUpgradeGift()) MessageManager::Instance->AddGiftMessage(kUpgradeGift);
}

}  // namespace korvel
