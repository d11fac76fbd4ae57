/*
 * Samples a cubic Hermite curve between each pair of neighbouring points, so the result still
 * passes through the points given.
 */
#include "board/letters/line_smoother.h"

#include <QLineF>

namespace korvel::LineSmoother {
namespace {

// The mean of the neighbouring segments; at either end, the one there is.
QPointF Tangent(const QPolygonF& points, qsizetype i) {
  const qsizetype before = std::max<qsizetype>(i - 1, 0);
  const qsizetype after = std::min(i + 1, points.size() - 1);
  // Divides by 2 inside the line and by 1 at its ends; it needs at least two points, which
  // SmoothLine ensures.
  return (points[after] - points[before]) / static_cast<double>(after - before);
}

QPointF Hermite(const QPolygonF& points, qsizetype i, double t) {
  const double rest = 1 - t;
  return rest * rest * ((1 + 2 * t) * points[i] + t * Tangent(points, i)) +
         t * t * ((1 + 2 * rest) * points[i + 1] - rest * Tangent(points, i + 1));
}

}  // namespace

QPolygonF SmoothLine(const QPolygonF& points, double segment_size) {
  QPolygonF curve;
  for (qsizetype i = 0; i < points.size(); ++i) {
    curve << points[i];
    if (i + 1 == points.size()) break;
    // Truncated: a length of 50 at size 20 gives 2 steps, so one extra point at t = 0.5.
    // Coincident points give none.
    const int steps = static_cast<int>(QLineF(points[i], points[i + 1]).length() / segment_size);
    for (int step = 1; step < steps; ++step) curve << Hermite(points, i, 1.0 * step / steps);
  }
  return curve;
}

}  // namespace korvel::LineSmoother
