// korvel-bench FILE.json measures everything, prints a table and writes the figures.
// korvel-bench --play PLAY [DIR] runs one play and prints its numbers, in a new data folder or in
// DIR. That is how the first form gets a process for each, and the thing to put under a profiler.

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/command_line.h"
#include "bench/plays.h"
#include "bench/processes.h"
#include "engine/core/fatal_error.h"

namespace korvel {
namespace {

constexpr int kStartRuns = 11;
constexpr int kPlayRuns = 5;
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
    cold.push_back(RunToFirstFrame("korvel", {"--data-dir", data_dir}).first_frame_ms);
    warm.push_back(RunToFirstFrame("korvel", {"--data-dir", data_dir}).first_frame_ms);
  }
  return {Ratio("start_ratio", 1.6, warm, empty, "ms"),
          Ratio("cold_start_ratio", 2, cold, empty, "ms")};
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

Figures MeasureGrowth() { return {{"growth_mb", 10, PlayInOwnProcess("growth").at(0)}}; }

void MeasureAll(const SessionOptions& options, const char* path) {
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
  print(MeasureStart(options));
  print(MeasureMemory());
  print(MeasureFrames());
  print(MeasureDrawnFrames());
  print(MeasureLevelBuild());
  print(MeasureLevelOnScreen());
  print(MeasureGrowth());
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
  throw FatalError("unknown play " + play);
}

int Run(int argc, char** argv) {
  if (!PrepareQt()) throw FatalError("there is no display to measure on");
  const QGuiApplication application(argc, argv);
  const QTemporaryDir data_dir;
  SessionOptions options = DefaultSessionOptions();
  options.runtime.data_dir = data_dir.path();
  options.runtime.seed = 1;

  if (argc == 2) {
    MeasureAll(options, argv[1]);
  } else if ((argc == 3 || argc == 4) && argv[1] == QString("--play")) {
    if (argc == 4) options.runtime.data_dir = argv[3];
    options.runtime.sound = AudioDevice::Output::kSpeakers;
    for (const double number : Play(argv[2], options)) std::puts(QByteArray::number(number));
  } else {
    throw FatalError("usage: FILE.json | --play memory|build|frames|drawn|on-screen|growth [DIR]");
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace korvel

int main(int argc, char** argv) {
  return korvel::RunGuarded("korvel-bench", [&] { return korvel::Run(argc, argv); });
}
