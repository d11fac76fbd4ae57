#pragma once

#include <QProcess>
#include <functional>

#include "driver/driver.h"

namespace korvel {

// The real korvel-play, which the kernel stops after each write to a file in its data folder.
class WatchedGame {
 public:
  // Thrown by the call in which the game was killed.
  struct Killed {};

  // `on_write` runs while the game stands still, and has it killed by returning false.
  // `arguments` go to the game after those that name its folder and seed.
  WatchedGame(const QString& data_dir, std::function<bool()> on_write,
              const QStringList& arguments = {});
  ~WatchedGame();

  DriverReport Run(const QString& command);
  void Quit();

 private:
  void WatchUntil(const std::function<bool()>& done);
  bool HasStopped() const;
  std::string HowItEnded() const;
  void Kill();

  std::function<bool()> on_write_;
  QProcess process_;
  int writes_;  // An inotify descriptor.
};

}  // namespace korvel
