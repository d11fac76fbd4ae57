#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "core/time/time_info.h"

namespace korvel {

// In QML: TimerMode.TwoPart.
namespace timer_mode {
Q_NAMESPACE
QML_NAMED_ELEMENT(TimerMode)

enum class TimerMode {
  ThreePart,         // In words, up to three units.
  SpecialOfferMenu,  // "Only" and the largest unit.
  None,              // 26:03:04
  TwoPart,           // 03:04
  Campaign,          // In words while days are left, then as a clock.
};
Q_ENUM_NS(TimerMode)

}  // namespace timer_mode

using timer_mode::TimerMode;

// Not yet shaped.
QString CountdownText(TimerMode mode, const TimeInfoStruct& left);
QString StoppedCountdownText(TimerMode mode);

}  // namespace korvel
