/*
 * Runs korvel-play as a child process and has inotify send it SIGSTOP when a file in its data
 * folder is modified. Run and Quit both wait in WatchUntil, which calls on_write_ at each stop it
 * sees, then either continues the game or kills it and throws Killed. The callback therefore runs
 * only inside those two calls.
 */
#include "durability/watched_game.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include "support/files.h"

namespace korvel {
namespace {

constexpr int kPatienceMs = 120'000;

void Require(bool ok, const std::string& failure) {
  if (!ok) throw std::runtime_error(failure);
}

}  // namespace

WatchedGame::WatchedGame(const QString& data_dir, std::function<bool()> on_write,
                         const QStringList& arguments)
    : on_write_(std::move(on_write)), writes_(inotify_init1(IN_CLOEXEC)) {
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Runs in the child before exec, so that a game left stopped does not outlive a test that dies.
  process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
  process_.start(BuildPath("bin/korvel-play"),
                 QStringList{"--data-dir", data_dir, "--seed", "1"} + arguments);
  // The process id that F_SETOWN needs is known only from here on. O_NONBLOCK lets the loop that
  // drains events in WatchUntil come to an end.
  Require(process_.waitForStarted(), "korvel-play did not start");
  // The signal that tells of a write goes to the writer, before its system call returns.
  Require(fcntl(writes_, F_SETOWN, static_cast<int>(process_.processId())) == 0 &&
              fcntl(writes_, F_SETSIG, SIGSTOP) == 0 &&
              fcntl(writes_, F_SETFL, O_ASYNC | O_NONBLOCK) == 0 &&
              inotify_add_watch(writes_, qPrintable(data_dir), IN_MODIFY) >= 0,
          "cannot watch the data folder");
}

WatchedGame::~WatchedGame() {
  Kill();
  close(writes_);
}

DriverReport WatchedGame::Run(const QString& command) {
  process_.write(command.toUtf8() + '\n');
  WatchUntil([this] { return process_.canReadLine(); });
  return FromJson<DriverReport>(process_.readLine()).value();
}

void WatchedGame::Quit() {
  // The end of its input is what tells the game to finish.
  process_.closeWriteChannel();
  WatchUntil([this] { return process_.state() == QProcess::NotRunning; });
  Require(process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0,
          "the game ended badly, " + HowItEnded());
}

void WatchedGame::WatchUntil(const std::function<bool()>& done) {
  const QDeadlineTimer patience(kPatienceMs);
  // The condition is tested before the state, since for Quit a process that has ended is the
  // success.
  while (!done()) {
    Require(process_.state() == QProcess::Running, "the game ended by itself, " + HowItEnded());
    Require(!patience.hasExpired(), "the game does not answer");
    if (!HasStopped()) {
      // Also lets QProcess take in output, without which canReadLine would not change here.
      process_.waitForFinished(1);
    } else if (on_write_()) {
      // A write that is like the last unread one raises no signal.
      char events[4096];
      while (read(writes_, events, sizeof events) > 0) continue;
      kill(static_cast<pid_t>(process_.processId()), SIGCONT);
    } else {
      Kill();
      throw Killed();
    }
  }
}

std::string WatchedGame::HowItEnded() const {
  const int code = process_.exitCode();
  if (process_.exitStatus() == QProcess::NormalExit) return "with code " + std::to_string(code);
  return "killed by signal " + std::to_string(code) + " (" + strsignal(code) + ")";
}

bool WatchedGame::HasStopped() const {
  siginfo_t info{};
  // Without WEXITED the exit status is left for QProcess to collect. A stop is reported once, and
  // with nothing to report si_pid stays 0.
  waitid(P_PID, static_cast<id_t>(process_.processId()), &info, WSTOPPED | WNOHANG | __WALL);
  return info.si_pid != 0;
}

void WatchedGame::Kill() {
  // SIGKILL also ends a process that is stopped.
  process_.kill();
  process_.waitForFinished();
}

}  // namespace korvel
