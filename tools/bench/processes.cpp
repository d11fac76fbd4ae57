/*
 * Starts sibling programs as child processes and turns their runs into numbers: the time and peak
 * memory up to an awaited log line, or the figures a child prints. Memory is read from the status
 * text Linux keeps under /proc, so a process has to exist still when it is measured.
 */
#include "bench/processes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include "engine/core/fatal_error.h"

namespace korvel {
namespace {

// Qt takes -1 as no limit; by default waitForFinished gives up after 30 seconds.
constexpr int kNoTimeLimit = -1;

double StatusMb(qint64 pid, const QString& field) {
  QFile status(QString("/proc/%1/status").arg(pid));
  if (!status.open(QFile::ReadOnly)) throw FatalError("cannot read " + status.fileName());
  // With the blanks collapsed, "VmRSS:   204800 kB" leaves "204800 kB", whose first word over 1024
  // gives 200. A field that is absent gives 0.
  const QString from_field = QString(status.readAll()).section(field + ':', 1).simplified();
  return from_field.section(' ', 0, 0).toDouble() / 1024;
}

QString PathOf(const QString& program) {
  return QCoreApplication::applicationDirPath() + '/' + program;
}

}  // namespace

double ResidentMb(qint64 pid) { return StatusMb(pid, "VmRSS"); }
double PeakResidentMb(qint64 pid) { return StatusMb(pid, "VmHWM"); }

Launch RunToFirstFrame(const QString& program, const QStringList& arguments,
                       const LaunchOptions& options) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_LOGGING_RULES", "korvel.start.info=true");
  if (!options.caches.isEmpty()) {
    // Qt keeps its compiled programs under the cache folder, and so does the driver its shaders
    // unless told of another folder.
    environment.insert("XDG_CACHE_HOME", options.caches);
    environment.insert("MESA_SHADER_CACHE_DIR", options.caches + "/shaders");
  }
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::MergedChannels);

  QElapsedTimer since_launch;
  since_launch.start();
  process.start(PathOf(program), arguments);
  // The log is gathered whole, because one read may end in the middle of the awaited text.
  for (QString log; !log.contains(options.until); log += process.readAll()) {
    if (!process.waitForReadyRead()) throw FatalError(program + " drew no frame\n" + log);
  }
  // Both values are taken before the kill, since the /proc entry goes with the process.
  const Launch launch{.first_frame_ms = static_cast<double>(since_launch.nsecsElapsed()) / 1e6,
                      .peak_mb = PeakResidentMb(process.processId())};
  process.kill();
  process.waitForFinished();
  return launch;
}

std::vector<double> RunForNumbers(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(PathOf(program), arguments);
  if (!process.waitForFinished(kNoTimeLimit) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != EXIT_SUCCESS) {
    throw FatalError(arguments.join(' ') + " failed\n" + process.readAllStandardError());
  }
  // Only lines that end in a newline are read, and one that is no number counts as 0.
  std::vector<double> numbers;
  while (process.canReadLine()) numbers.push_back(process.readLine().trimmed().toDouble());
  return numbers;
}

}  // namespace korvel
