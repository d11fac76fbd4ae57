// korvel-bench FILE.json measures everything, prints a table and writes the figures; with the names
// of some groups of figures after it, only those.
// korvel-bench --play PLAY [DIR] runs one play and prints its numbers, in a new data folder or in
// DIR. That is how the first form gets a process for each, and the thing to put under a profiler.

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>

#include "app/command_line.h"
#include "bench/plays.h"
#include "bench/processes.h"
#include "engine/core/fatal_error.h"

namespace korvel {
namespace {

constexpr int kStartRuns = 11;
// Each first start compiles every shader anew, so fewer of them.
constexpr int kFirstStartRuns = 5;
constexpr int kPlayRuns = 5;
constexpr int kIdleRuns = 3;
constexpr const char* kEmptyWindow = "korvel-empty-window";
constexpr const char* kDrawnWindow = "korvel-drawn-window";
// Where in its data folder the game keeps the pictures it has drawn.
constexpr const char* kRasterFolder = "/rasters";
// No limit is asked of this figure, so this loose one only tells of memory grown far beyond
// today's.
constexpr double kMostMbOverDrawnWindow = 120;

using Samples = std::vector<double>;

struct Figure {
  const char* key;
  double limit;
  double value;
  QString detail;
};

using Figures = std::vector<Figure>;

double Percentile(Samples samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<size_t>(std::ceil(share * std::ssize(samples))) - 1);
}

double Median(const Samples& samples) { return Percentile(samples, 0.5); }

Samples PlayInOwnProcess(const QString& play, const QStringList& data_dir = {}) {
  return RunForNumbers("korvel-bench", QStringList{"--play", play} + data_dir);
}

// A play run again in one data folder, as by a player who has played before: the first run finds
// no pictures drawn, and each later one finds those of the runs before.
struct Replays {
  Samples first;
  std::vector<Samples> later;
};

Replays ReplayInOneDataFolder(const QString& play) {
  const QTemporaryDir data_dir;
  Replays replays{.first = PlayInOwnProcess(play, {data_dir.path()})};
  for (int run = 0; run < kPlayRuns; ++run) {
    replays.later.push_back(PlayInOwnProcess(play, {data_dir.path()}));
  }
  return replays;
}

Figure Ratio(const char* key, double limit, const Samples& game, const Samples& base,
             const char* unit) {
  return {key, limit, Median(game) / Median(base),
          QString::asprintf("%.0f %s over %.0f %s", Median(game), unit, Median(base), unit)};
}

Figures MeasureStart(const SessionOptions& options) {
  SaveProfileAtLargestLevel(options);
  const QString data_dir = options.runtime.data_dir;
  Samples warm, cold, empty;
  for (int run = 0; run < kStartRuns; ++run) {
    empty.push_back(RunToFirstFrame(kEmptyWindow).first_frame_ms);
    // The same saved game without, then with, the pictures of the screen it opens on.
    QDir(data_dir + kRasterFolder).removeRecursively();
    const LaunchOptions main_menu{.until = "main menu: first frame drawn"};
    cold.push_back(RunToFirstFrame("korvel", {"--data-dir", data_dir}, main_menu).first_frame_ms);
    warm.push_back(RunToFirstFrame("korvel", {"--data-dir", data_dir}, main_menu).first_frame_ms);
  }
  return {Ratio("start_ratio", 1.6, warm, empty, "ms"),
          Ratio("cold_start_ratio", 2, cold, empty, "ms")};
}

// The first time the game opens: a new player, and nothing compiled yet for anything drawn, against
// the window that draws on the same empty caches.
Figures MeasureFirstStart() {
  Samples game, drawn;
  for (int run = 0; run < kFirstStartRuns; ++run) {
    const QTemporaryDir window_caches, game_caches, new_player;
    drawn.push_back(
        RunToFirstFrame(kDrawnWindow, {}, {.caches = window_caches.path()}).first_frame_ms);
    game.push_back(
        RunToFirstFrame("korvel", {"--data-dir", new_player.path()},
                        {.until = "first screen: first frame drawn", .caches = game_caches.path()})
            .first_frame_ms);
  }
  return {Ratio("first_start_ratio", 1.3, game, drawn, "ms")};
}

Figures MeasureMemory() {
  Samples game, empty, drawn;
  for (int run = 0; run < kPlayRuns; ++run) {
    empty.push_back(RunToFirstFrame(kEmptyWindow).peak_mb);
    drawn.push_back(RunToFirstFrame(kDrawnWindow).peak_mb);
    game.push_back(PlayInOwnProcess("memory").at(0));
  }
  return {Ratio("memory_ratio", 1.75, game, empty, "MB"),
          {"memory_over_drawn_mb", kMostMbOverDrawnWindow, Median(game) - Median(drawn),
           QString::asprintf("%.0f MB over %.0f MB; a loose limit, for information", Median(game),
                             Median(drawn))}};
}

Figures MeasureFrames() {
  Samples p99, longest;
  for (int run = 0; run < kPlayRuns; ++run) {
    const Samples frames = PlayInOwnProcess("frames");
    p99.push_back(Percentile(frames, 0.99));
    longest.push_back(std::ranges::max(frames));
  }
  return {{"frame_p99_ms", 2, Median(p99), QString::asprintf("longest %.1f ms", Median(longest))}};
}

Figures MeasureDrawnFrames() {
  const Replays replays = ReplayInOneDataFolder("drawn");
  Samples p99, worst;
  for (const Samples& frames : replays.later) {
    p99.push_back(Percentile(frames, 0.99));
    worst.push_back(std::ranges::max(frames));
  }
  return {{"frame_drawn_p99_ms", 16.7, Median(p99),
           QString::asprintf("of %zu frames; %.1f ms with no pictures kept", replays.first.size(),
                             Percentile(replays.first, 0.99))},
          {"frame_worst_ms", 33, Median(worst),
           QString::asprintf("%.1f ms with no pictures kept", std::ranges::max(replays.first))}};
}

Figures MeasureLevelBuild() {
  Samples builds;
  for (int run = 0; run < kPlayRuns; ++run) builds.push_back(PlayInOwnProcess("build").at(0));
  return {{"level_build_ms", 16, Median(builds)}};
}

Figures MeasureLevelOnScreen() {
  const Replays replays = ReplayInOneDataFolder("on-screen");
  Samples shown;
  for (const Samples& run : replays.later) shown.push_back(run.at(0));
  return {{"level_on_screen_ms", 50, Median(shown),
           QString::asprintf("%.0f ms with no pictures kept", replays.first.at(0))}};
}

Figures MeasureIdle() {
  Samples menu, shop, menu_frames, shop_frames;
  for (int run = 0; run < kIdleRuns; ++run) {
    const Samples idle = PlayInOwnProcess("idle");
    menu.push_back(idle.at(0));
    shop.push_back(idle.at(1));
    menu_frames.push_back(idle.at(2));
    shop_frames.push_back(idle.at(3));
  }
  return {
      {"idle_cpu_cores", 0.5, std::max(Median(menu), Median(shop)),
       QString::asprintf("main menu %.2f at %.0f frames a second, shop %.2f at %.0f", Median(menu),
                         Median(menu_frames), Median(shop), Median(shop_frames))}};
}

Figures MeasureGrowth() { return {{"growth_mb", 10, PlayInOwnProcess("growth").at(0)}}; }

// All of them when `only` is empty.
void Measure(const SessionOptions& options, const char* path, const QStringList& only) {
  std::printf("%-20s %8s %8s\n", "", "measured", "at most");
  QStringList members;
  const auto print = [&](const Figures& figures) {
    for (const Figure& figure : figures) {
      std::printf("%-20s %8.2f %8.2f  %-6s  %s\n", figure.key, figure.value, figure.limit,
                  figure.value <= figure.limit ? "ok" : "MISSED", qPrintable(figure.detail));
      std::fflush(stdout);
      members << QString::asprintf("  \"%s\": %.3f", figure.key, figure.value);
    }
  };
  const std::vector<std::pair<QString, std::function<Figures()>>> groups = {
      {"start", [&] { return MeasureStart(options); }},
      {"first-start", MeasureFirstStart},
      {"memory", MeasureMemory},
      {"frames", MeasureFrames},
      {"drawn", MeasureDrawnFrames},
      {"build", MeasureLevelBuild},
      {"on-screen", MeasureLevelOnScreen},
      {"growth", MeasureGrowth},
      {"idle", MeasureIdle},
  };
  for (const QString& name : only) {
    if (!std::ranges::count(groups, name, &decltype(groups)::value_type::first)) {
      throw FatalError("no figures are called " + name);
    }
  }
  for (const auto& [name, measure] : groups) {
    if (only.isEmpty() || only.contains(name)) print(measure());
  }
  std::ofstream file(path);
  file << "{\n" << members.join(",\n").toStdString() << "\n}" << std::endl;
  if (!file) throw FatalError(QString("cannot write ") + path);
}

Samples Play(const QString& play, const SessionOptions& options) {
  if (play == "memory") return {PeakMbAfterLevel(options)};
  if (play == "build") return {LargestLevelBuildMs(options)};
  if (play == "frames") return LargestLevelFramesMs(options);
  if (play == "drawn") return LargestLevelDrawnFramesMs(options);
  if (play == "on-screen") return {LevelOnScreenMs(options)};
  if (play == "growth") return {GrowthMb(options)};
  if (play == "idle") return IdleCores(options);
  throw FatalError("unknown play " + play);
}

int Run(int argc, char** argv) {
  if (!PrepareQt()) throw FatalError("there is no display to measure on");
  const QGuiApplication application(argc, argv);
  const QTemporaryDir data_dir;
  SessionOptions options = DefaultSessionOptions();
  options.runtime.data_dir = data_dir.path();
  options.runtime.seed = 1;

  if (argc >= 2 && argv[1] != QString("--play")) {
    Measure(options, argv[1], QCoreApplication::arguments().mid(2));
  } else if ((argc == 3 || argc == 4) && argv[1] == QString("--play")) {
    if (argc == 4) options.runtime.data_dir = argv[3];
    options.runtime.sound = AudioDevice::Output::kSpeakers;
    for (const double number : Play(argv[2], options)) std::puts(QByteArray::number(number));
  } else {
    throw FatalError(
        "usage: FILE.json [start|first-start|memory|frames|drawn|build|on-screen|growth|idle...] | "
        "--play memory|build|frames|drawn|on-screen|growth|idle [DIR]");
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace korvel

int main(int argc, char** argv) {
  return korvel::RunGuarded("korvel-bench", [&] { return korvel::Run(argc, argv); });
}
