#pragma once

#include <QPointF>
#include <vector>

namespace korvel {

inline constexpr QPointF kWheelCentre(5, -260);  // In the space of the letters' parent.
inline constexpr double kWheelRadius = 145;

// Clockwise, from one step past the top. A step is the whole degrees of a turn divided by the
// length of the design's main word.
std::vector<QPointF> WheelPlaces(qsizetype letter_count, qsizetype main_word_length);

}  // namespace korvel
