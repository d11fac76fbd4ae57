#pragma once

#include <QPolygonF>

namespace korvel::LineSmoother {

// A curve through all of `points`, with further points about `segment_size` apart between them.
QPolygonF SmoothLine(const QPolygonF& points, double segment_size);

}  // namespace korvel::LineSmoother
