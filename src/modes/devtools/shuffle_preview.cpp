/*
 * Works out the wheel's letter places and turns them into a list of letters with offsets for the
 * view to draw.
 */
#include "modes/devtools/shuffle_preview.h"

#include <cmath>
#include <numbers>

namespace korvel {
namespace {

constexpr double kRadius = 145;
constexpr QPointF kCentre(5, -260);  // Of the plate, as the board's wheel has it.

}  // namespace

std::vector<QPointF> ShufflePreviewPlaces(int count) {
  std::vector<QPointF> places;
  if (count <= 0) return places;
  // Whole degrees, so the circle may not quite close: 7 letters step by 51 and the last stands at
  // 357.
  const int step = 360 / count;
  for (int k = 1; k <= count; ++k) {
    const double angle = k * step * std::numbers::pi / 180;
    places.push_back(kCentre + QPointF(kRadius * std::sin(angle), kRadius * std::cos(angle)));
  }
  return places;
}

void ShuffleSceneManager::CreateMainChars(const QString& first_shuffle) {
  FirstShuffle = first_shuffle;
  AllMainCharsObj.clear();
  const std::vector<QPointF> places = ShufflePreviewPlaces(static_cast<int>(first_shuffle.size()));
  for (qsizetype i = 0; i < first_shuffle.size(); ++i) {
    const QPointF place = places[i] - kCentre;
    // The places count y upwards and the view downwards, hence the changed sign.
    AllMainCharsObj.push_back(
        QVariantMap{{"letter", first_shuffle.mid(i, 1)}, {"x", place.x()}, {"y", -place.y()}});
  }
  emit lettersChanged();
}

}  // namespace korvel

#include "moc_shuffle_preview.cpp"
