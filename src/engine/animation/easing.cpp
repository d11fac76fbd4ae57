/*
 * Builds easing curves that need more than a type, as ready QEasingCurve values.
 */
#include "engine/animation/easing.h"

namespace korvel {
namespace {

QEasingCurve WithOvershoot(QEasingCurve curve, double overshoot) {
  curve.setOvershoot(overshoot);
  return curve;
}

}  // namespace

QEasingCurve OutBack(double overshoot) { return WithOvershoot(QEasingCurve::OutBack, overshoot); }

QEasingCurve InBack(double overshoot) { return WithOvershoot(QEasingCurve::InBack, overshoot); }

QEasingCurve InOutFlash() {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  // Rises to 1.15 at 55% of the time. The handles on both sides of that point are level with it,
  // so the two segments join without a kink.
  curve.addCubicBezierSegment({0.2, 0}, {0.3, 1.15}, {0.55, 1.15});
  curve.addCubicBezierSegment({0.75, 1.15}, {0.8, 1}, {1, 1});
  return curve;
}

}  // namespace korvel
