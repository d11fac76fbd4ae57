#include "bench/plays.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "bench/processes.h"
#include "board/level/level_manager.h"
#include "board/tutorial/learn_manager.h"
#include "core/content/content.h"
#include "core/game/game_manager.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "driver/player.h"
#include "driver/swipe_plan.h"
#include "engine/core/fatal_error.h"
#include "engine/core/frame_clock.h"
#include "platform/desktop/desktop_device.h"
#include "platform/platform.h"

namespace korvel {
namespace {

constexpr double kSettleTime = 2;
constexpr int kFramesBetweenWords = 20;
constexpr int kFramesToVictory = 180;
constexpr int kEarlyLevel = 20;
constexpr int kLateLevel = 100;
// Without a graphics card, drawing every frame would take as long as playing by hand.
constexpr int kDrawnInOneLevel = 4;
constexpr int kDrawnInManyLevels = 30;

struct DesignAddress {
  int season = 0;
  int level = 0;
  int design = 0;
};

DesignAddress DesignWithMostTiles() {
  DesignAddress largest;
  qsizetype most_tiles = 0;
  for (int id = 0; const auto season = LoadSeasonDatabase(id); ++id) {
    for (int level = 0; level < std::ssize(season->Levels); ++level) {
      const std::vector<DesignClass>& designs = season->Levels[level].Designs;
      for (int design = 0; design < std::ssize(designs); ++design) {
        qsizetype tiles = 0;
        for (const QString& word : designs[design].Words) tiles += word.size();
        if (tiles > most_tiles) largest = {id, level, design};
        most_tiles = std::max(most_tiles, tiles);
      }
    }
  }
  return largest;
}

void DrawEveryNthFrame(int n, Driver& driver) {
  Runtime::Get().Clock().OnFrameEnd.Add(&driver, [n, &driver, frame = 0]() mutable {
    if (frame++ % n == 0) driver.Draw();
  });
}

double MillisecondsOf(const std::function<void()>& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// From the main menu. Returns how long the building took.
double BuildCurrentLevel(Driver& driver) {
  driver.Wait(kSettleTime);
  driver.Draw();
  GameManager& game = *GameManager::Instance;
  game.LoadSeason(CurrentProfile().Game.SeasonId);
  return MillisecondsOf([&] {
    MainLevel::StartNewLevel(CurrentProfile().Game.LevelId);
    driver.StepFrame();
  });
}

}  // namespace

void SaveProfileAtLargestLevel(const SessionOptions& options) {
  const Runtime runtime(options.runtime);
  Runtime::State<Settings>() = options.settings;
  Platform::Get().device = std::make_unique<DesktopDevice>(runtime.DataDir());
  const DesignAddress largest = DesignWithMostTiles();
  CurrentProfile().ProfileVersion = options.runtime.app_version;
  GameProfileClass& game = CurrentProfile().Game;
  game.SeasonId = game.LastSeenSeasonId = largest.season;
  game.LevelId = largest.level;
  game.ExtraWordLearned = true;
  for (int lesson = 0; lesson < LearnManager::LearnCount; ++lesson) {
    game.LearnedId.push_back(lesson);
  }
  ProfileHelper::SaveProfile();
  SeasonLogClass log;
  log.LevelLogs.resize(largest.level);
  log.LevelLogs.push_back(largest.design);
  ProfileHelper::SaveSeasonLog(largest.season, log);
}

double PeakMbAfterLevel(const SessionOptions& options) {
  SaveProfileAtLargestLevel(options);
  Driver driver(options);
  DrawEveryNthFrame(kDrawnInOneLevel, driver);
  Player(driver).PlayCurrentLevel();
  return PeakResidentMb(QCoreApplication::applicationPid());
}

double LargestLevelBuildMs(const SessionOptions& options) {
  SaveProfileAtLargestLevel(options);
  Driver driver(options);
  return BuildCurrentLevel(driver);
}

std::vector<double> LargestLevelFramesMs(const SessionOptions& options) {
  SaveProfileAtLargestLevel(options);
  Driver driver(options);
  BuildCurrentLevel(driver);
  driver.Wait(kSettleTime);

  std::vector<double> frames;
  const auto frame = [&](const std::function<void()>& work) {
    if (frames.size() % kDrawnInOneLevel == 0) driver.Draw();
    frames.push_back(MillisecondsOf(work));
  };
  const auto idle = [&](int count) {
    while (count-- > 0) frame([&] { driver.StepFrame(); });
  };
  for (const QString& word : std::vector(Board().CurDesign.Words)) {
    const SwipePlan plan = PlanSwipe(word);
    if (!plan.error.isEmpty()) throw FatalError(plan.error);
    frame([&] { driver.PressAt(plan.path.front()); });
    for (const QPointF point : plan.path.sliced(1)) frame([&] { driver.MoveTo(point); });
    frame([&] { driver.ReleaseAt(plan.path.back()); });
    idle(kFramesBetweenWords);
  }
  if (!Board().LevelFinished) throw FatalError("the swipes did not win the level");
  idle(kFramesToVictory);
  return frames;
}

double GrowthMb(const SessionOptions& options) {
  Driver driver(options);
  DrawEveryNthFrame(kDrawnInManyLevels, driver);
  Player player(driver);
  const auto resident_after = [&](int levels) {
    while (levels-- > 0) player.PlayCurrentLevel();
    return ResidentMb(QCoreApplication::applicationPid());
  };
  const double early = resident_after(kEarlyLevel);
  return resident_after(kLateLevel - kEarlyLevel) - early;
}

}  // namespace korvel
