#include "bench/plays.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

#include "bench/processes.h"
#include "board/level/level_manager.h"
#include "board/tutorial/learn_manager.h"
#include "core/content/content.h"
#include "core/game/game_manager.h"
#include "core/menus/menu_manager.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "driver/player.h"
#include "driver/swipe_plan.h"
#include "engine/core/fatal_error.h"
#include "engine/core/frame_clock.h"
#include "engine/scene/stage.h"
#include "hub/main_menu/main_menu.h"
#include "platform/desktop/desktop_device.h"
#include "platform/platform.h"
#include "rewards/shop/shop.h"

namespace korvel {
namespace {

constexpr double kSettleTime = 2;
constexpr int kFramesBetweenWords = 20;
constexpr int kFramesToVictory = 180;
// How long a player looks at a panel before pressing its button.
constexpr int kFramesToReact = 30;
// Back on the map, which moves on to the next season after its award.
constexpr int kFramesOnMap = 150;
// Frames that a screen may take to come; far more than any does.
constexpr int kMostFramesToCome = 1200;
constexpr int kEarlyLevel = 20;
constexpr int kLateLevel = 100;
// Without a graphics card, drawing every frame would take as long as playing by hand.
constexpr int kDrawnInOneLevel = 4;
constexpr int kDrawnInManyLevels = 30;
// Long enough for a screen's entrance to end, and for the pictures that it draws ahead.
constexpr double kIdleSettleTime = 3;
constexpr double kIdleMeasuredTime = 4;
constexpr double kMostSecondsToShow = 60;
// The day of the last daily wheel, so far ahead that none comes before the screens measured.
constexpr double kWheelTaken = 32'503'680'000;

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

bool IsOn(const QString& menu) {
  const MenuBase* top = MenuManager::Instance->GetActiveMenu();
  return top && top->ClassName() == menu;
}

using Frame = std::function<void(const std::function<void()>& work)>;

// Swipes every answer, a frame for each pointer event and a pause after each word, and waits for
// the victory panel.
void WinLevel(Driver& driver, const Frame& frame) {
  const auto idle = [&](int count) {
    while (count-- > 0) frame([&] { driver.StepFrame(); });
  };
  for (const QString& word : std::vector(Board().Words().Design().Words)) {
    const SwipePlan plan = PlanSwipe(word);
    if (!plan.error.isEmpty()) throw FatalError(plan.error);
    frame([&] { driver.PressAt(plan.path.front()); });
    for (const QPointF point : plan.path.sliced(1)) frame([&] { driver.MoveTo(point); });
    frame([&] { driver.ReleaseAt(plan.path.back()); });
    idle(kFramesBetweenWords);
  }
  if (!Board().IsFinished()) throw FatalError("the swipes did not win the level");
  idle(kFramesToVictory);
}

// A tap on a button, with the finger lifted in the next frame.
void TapInTwoFrames(Driver& driver, const QString& button, const Frame& frame) {
  const std::optional<QPointF> point = driver.ButtonPoint(button);
  if (!point) throw FatalError("no button " + button + " can be pressed");
  frame([&] { driver.PressAt(*point); });
  frame([&] { driver.ReleaseAt(*point); });
}

// Frames as the player gets them: each from the start of the game's work to the end of the window's
// swap, and every one drawn, even one in which nothing moved.
class DrawnFrames {
 public:
  explicit DrawnFrames(Driver& driver) : driver_(driver) {
    since_start_.start();
    QObject::connect(&Stage::Get().Window(), &QQuickWindow::frameSwapped, &context_,
                     [this] { swapped_at_ = since_start_.nsecsElapsed(); });
  }

  // Returns its milliseconds.
  double Run(const std::function<void()>& work) {
    const qint64 start = since_start_.nsecsElapsed();
    swapped_at_ = 0;
    work();
    // As a change would: the renderer swaps only the frames that were asked for.
    Stage::Get().Window().update();
    driver_.Draw();
    if (swapped_at_ == 0) throw FatalError("a frame was drawn but not swapped");
    return static_cast<double>(swapped_at_ - start) / 1e6;
  }

 private:
  Driver& driver_;
  QObject context_;  // Ends the connection with this.
  QElapsedTimer since_start_;
  qint64 swapped_at_ = 0;
};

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

// Lets the event loop run that long on the real clock.
void RunEventsFor(double seconds) {
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
  loop.exec();
}

void RunEventsUntil(const std::function<bool()>& done, const QString& what) {
  QElapsedTimer waited;
  waited.start();
  while (!done()) {
    if (static_cast<double>(waited.elapsed()) / 1000 > kMostSecondsToShow) {
      throw FatalError(what + " did not show");
    }
    RunEventsFor(0.05);
  }
}

// The processor time of every thread of this process, in seconds.
double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Idle {
  double cores = 0;
  double frames_a_second = 0;
};

Idle IdleFor(double seconds) {
  int frames = 0;
  const QObject context;  // Ends the connection with this.
  QObject::connect(&Stage::Get().Window(), &QQuickWindow::frameSwapped, &context,
                   [&frames] { ++frames; });
  QElapsedTimer wall;
  const double before = ProcessorSeconds();
  wall.start();
  RunEventsFor(seconds);
  const double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;
  return {.cores = (ProcessorSeconds() - before) / elapsed, .frames_a_second = frames / elapsed};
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
  // Neither the daily wheel nor the level's prompt, if it has one, comes between.
  CurrentProfile().Gift.LastDailyRewardTimestamp = kWheelTaken;
  CurrentProfile().RateLog.RateShowPromtLog.push_back({largest.season, largest.level});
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
  WinLevel(driver, [&](const std::function<void()>& work) {
    if (frames.size() % kDrawnInOneLevel == 0) driver.Draw();
    frames.push_back(MillisecondsOf(work));
  });
  return frames;
}

std::vector<double> LargestLevelDrawnFramesMs(const SessionOptions& options) {
  SaveProfileAtLargestLevel(options);
  Driver driver(options);
  // Through the map, which the way back needs.
  Player(driver).OpenCurrentLevel();
  driver.Wait(kSettleTime);

  DrawnFrames drawn(driver);
  drawn.Run([&] { driver.StepFrame(); });  // The board's first frame is another figure.
  std::vector<double> frames;
  const Frame frame = [&](const std::function<void()>& work) { frames.push_back(drawn.Run(work)); };
  WinLevel(driver, frame);
  // After a season's last level, as the largest is, the season's award comes between.
  for (int count = 0; !IsOn("MapHandler"); count += kFramesToReact) {
    if (count >= kMostFramesToCome) throw FatalError("the victory did not lead to the map");
    for (int idle = 0; idle < kFramesToReact; ++idle) frame([&] { driver.StepFrame(); });
    for (const QString button : {"BackFinishBtn", "ContinueHandelBtn"}) {
      if (driver.ButtonPoint(button)) TapInTwoFrames(driver, button, frame);
    }
  }
  for (int count = 0; count < kFramesOnMap; ++count) frame([&] { driver.StepFrame(); });
  return frames;
}

double LevelOnScreenMs(const SessionOptions& options) {
  SaveProfileAtLargestLevel(options);
  Driver driver(options);
  Player(driver).OpenLevelSelect();
  driver.Wait(kSettleTime);

  DrawnFrames drawn(driver);
  drawn.Run([&] { driver.StepFrame(); });  // The level select as the player sees it.
  double since_press = 0;  // Frames follow one another at once, so they add up to it.
  const Frame timed = [&](const std::function<void()>& work) { since_press += drawn.Run(work); };
  TapInTwoFrames(driver, QString("CallBtn#%1").arg(CurrentProfile().Game.LevelId), timed);
  for (int count = 0; !IsOn("LevelManager"); ++count) {
    if (count == kMostFramesToCome) throw FatalError("the level's button opened no board");
    timed([&] { driver.StepFrame(); });
  }
  return since_press;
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

std::vector<double> IdleCores(const SessionOptions& options) {
  SaveProfileAtLargestLevel(options);
  SessionOptions on_real_clock = options;
  on_real_clock.runtime.stepped = false;
  on_real_clock.before_scene = [](Platform&, standin::StandIn*) { Stage::Get().Window().show(); };
  const Session session(on_real_clock);
  RunEventsUntil([] { return MainMenu::Instance && MainMenu::Instance->IsActive(); },
                 "the main menu");
  // The messages of the start, closed as a player would, who then looks at the menu.
  RunEventsUntil(
      [] {
        if (IsOn("MainMenu")) return true;
        MenuManager::Instance->BackPress();
        return false;
      },
      "the main menu without popups");
  RunEventsFor(kIdleSettleTime);
  const Idle on_main_menu = IdleFor(kIdleMeasuredTime);
  ShowShop(/*gems=*/false);
  RunEventsUntil([] { return IsOn("ShopMenu"); }, "the shop");
  RunEventsFor(kIdleSettleTime);
  const Idle in_shop = IdleFor(kIdleMeasuredTime);
  return {on_main_menu.cores, in_shop.cores, on_main_menu.frames_a_second, in_shop.frames_a_second};
}

}  // namespace korvel
