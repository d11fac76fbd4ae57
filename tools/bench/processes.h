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

// These run a program that lies beside this one, and throw FatalError when it fails.
Launch RunToFirstFrame(const QString& program, const QStringList& arguments = {});
std::vector<double> RunForNumbers(const QString& program, const QStringList& arguments);

}  // namespace korvel
