#pragma once

#include <QEasingCurve>

// The curves that take an argument or that Qt lacks. For the rest, pass a QEasingCurve::Type.
namespace korvel {

inline constexpr double kDefaultOvershoot = 1.70158;

QEasingCurve OutBack(double overshoot = kDefaultOvershoot);
QEasingCurve InBack(double overshoot = kDefaultOvershoot);
// Darts a little past the end and settles back on it.
QEasingCurve InOutFlash();

}  // namespace korvel
