// korvel-bench FILE.json measures everything, prints a table and writes the figures.
// korvel-bench --play memory|build|frames|growth runs one play and prints its numbers. That is how
// the first form gets a process for each, and the thing to put under a profiler.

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

using Samples = std::vector<double>;

struct Figure {
  const char* key;
  double limit;
  double value;
  QString detail;
};

double Percentile(Samples samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<size_t>(std::ceil(share * std::ssize(samples))) - 1);
}

double Median(const Samples& samples) { return Percentile(samples, 0.5); }

Samples PlayInOwnProcess(const QString& play) {
  return RunForNumbers("korvel-bench", {"--play", play});
}

Figure Ratio(const char* key, double limit, const Samples& game, const Samples& empty,
             const char* unit) {
  return {key, limit, Median(game) / Median(empty),
          QString::asprintf("%.0f %s over %.0f %s", Median(game), unit, Median(empty), unit)};
}

Figure MeasureStart(const SessionOptions& options) {
  SaveProfileAtLargestLevel(options);
  Samples game, empty;
  for (int run = 0; run < kStartRuns; ++run) {
    empty.push_back(RunToFirstFrame(kEmptyWindow).first_frame_ms);
    game.push_back(
        RunToFirstFrame("korvel", {"--data-dir", options.runtime.data_dir}).first_frame_ms);
  }
  return Ratio("start_ratio", 2, game, empty, "ms");
}

Figure MeasureMemory() {
  Samples game, empty;
  for (int run = 0; run < kPlayRuns; ++run) {
    empty.push_back(RunToFirstFrame(kEmptyWindow).peak_mb);
    game.push_back(PlayInOwnProcess("memory").at(0));
  }
  return Ratio("memory_ratio", 1.75, game, empty, "MB");
}

Figure MeasureFrames() {
  Samples p99, longest;
  for (int run = 0; run < kPlayRuns; ++run) {
    const Samples frames = PlayInOwnProcess("frames");
    p99.push_back(Percentile(frames, 0.99));
    longest.push_back(std::ranges::max(frames));
  }
  return {"frame_p99_ms", 2, Median(p99), QString::asprintf("longest %.1f ms", Median(longest))};
}

Figure MeasureLevelBuild() {
  Samples builds;
  for (int run = 0; run < kPlayRuns; ++run) builds.push_back(PlayInOwnProcess("build").at(0));
  return {"level_build_ms", 16, Median(builds)};
}

Figure MeasureGrowth() { return {"growth_mb", 10, PlayInOwnProcess("growth").at(0)}; }

Figure Printed(const Figure& figure) {
  std::printf("%-16s %8.2f %8.2f  %-6s  %s\n", figure.key, figure.value, figure.limit,
              figure.value <= figure.limit ? "ok" : "MISSED", qPrintable(figure.detail));
  std::fflush(stdout);
  return figure;
}

void MeasureAll(const SessionOptions& options, const char* path) {
  std::printf("%-16s %8s %8s\n", "", "measured", "at most");
  QStringList members;
  for (const Figure& figure :
       {Printed(MeasureStart(options)), Printed(MeasureMemory()), Printed(MeasureFrames()),
        Printed(MeasureLevelBuild()), Printed(MeasureGrowth())}) {
    members << QString::asprintf("  \"%s\": %.3f", figure.key, figure.value);
  }
  std::ofstream file(path);
  file << "{\n" << members.join(",\n").toStdString() << "\n}" << std::endl;
  if (!file) throw FatalError(QString("cannot write ") + path);
}

Samples Play(const QString& play, const SessionOptions& options) {
  if (play == "memory") return {PeakMbAfterLevel(options)};
  if (play == "build") return {LargestLevelBuildMs(options)};
  if (play == "frames") return LargestLevelFramesMs(options);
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
  } else if (argc == 3 && argv[1] == QString("--play")) {
    options.runtime.sound = AudioDevice::Output::kSpeakers;
    for (const double number : Play(argv[2], options)) std::puts(QByteArray::number(number));
  } else {
    throw FatalError("usage: FILE.json | --play memory|build|frames|growth");
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace korvel

int main(int argc, char** argv) {
  return korvel::RunGuarded("korvel-bench", [&] { return korvel::Run(argc, argv); });
}
