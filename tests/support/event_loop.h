#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <functional>

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"

namespace korvel {

// Plays frames on the stepped clock with the event loop running between them, as a driver does,
// until `done` or until `seconds` of real time have passed. Says whether `done` came.
inline bool PlayUntil(const std::function<bool()>& done, double seconds = 5) {
  const QDeadlineTimer deadline(static_cast<qint64>(seconds * 1000), Qt::PreciseTimer);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    Runtime::Get().Clock().Step();
    QThread::msleep(1);
  }
  return true;
}

inline void PlayFor(double seconds) {
  PlayUntil([] { return false; }, seconds);
}

}  // namespace korvel
