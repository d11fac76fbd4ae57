#pragma once

#include <QQuickItem>

#include "engine/scene/routine.h"

namespace korvel {

// The last seconds on a timed step's clock: its icon grows and its alarm shows, then both settle,
// with a tick, over and over, counting each beat in `beats`. For the view that shows the clock to
// Start(), and StopClockPulse to end.
Routine PulseClock(QQuickItem* icon, QQuickItem* alarm, int* beats);
void StopClockPulse(QQuickItem* icon, QQuickItem* alarm);

}  // namespace korvel
