#pragma once

#include <QStringList>
#include <vector>

namespace korvel {

// A process's resident memory in megabytes.
double ResidentMb(qint64 pid);
double PeakResidentMb(qint64 pid);

struct Launch {
  double first_frame_ms = 0;
  double peak_mb = 0;
};

struct LaunchOptions {
  // The line of the program's log that tells of the frame to time.
  QString until = "first frame drawn";
  // When given, the renderer's shader cache and the program cache are kept in this folder, which is
  // empty the first time, instead of under the user's cache folder.
  QString caches;
};

// These run a program that lies beside this one, and throw FatalError when it fails.
Launch RunToFirstFrame(const QString& program, const QStringList& arguments = {},
                       const LaunchOptions& options = {});
std::vector<double> RunForNumbers(const QString& program, const QStringList& arguments);

}  // namespace korvel
