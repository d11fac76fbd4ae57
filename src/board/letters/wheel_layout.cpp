/*
 * Spaces the letters round a circle by a whole number of degrees.
 */
#include "board/letters/wheel_layout.h"

#include <QtMath>

namespace korvel {

std::vector<QPointF> WheelPlaces(qsizetype letter_count, qsizetype main_word_length) {
  // Seven letters step by 51 degrees, so the seventh lands at 357; length zero puts them all at
  // the top.
  const qsizetype step = main_word_length > 0 ? 360 / main_word_length : 0;
  std::vector<QPointF> places;
  for (qsizetype k = 1; k <= letter_count; ++k) {
    const double angle = qDegreesToRadians(k * step);
    places.push_back(kWheelCentre + kWheelRadius * QPointF(std::sin(angle), std::cos(angle)));
  }
  return places;
}

}  // namespace korvel
