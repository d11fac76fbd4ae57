/*
 * Fills the legend and the points bar from numbers passed in; the score itself is kept elsewhere.
 * The legend's rows are rebuilt on each Show and announced before it becomes active.
 */
#include "modes/steps/step_board_view.h"

#include <algorithm>

#include "core/text/format.h"
#include "core/text/language_manager.h"

namespace korvel {

void StepLegend::Show(int max_length, int base_length, const PointsTable& points) {
  Description->SetText(
      Format(LanguageManager::GetText(Texts::DC_MakeWord2), base_length, max_length));
  rows_.clear();
  for (const LegendRow& row : LegendRows(base_length, max_length, points)) {
    rows_.append(QVariantMap{
        {"letters", row.letters},
        {"points", Format("{1} +{0}", row.points, LanguageManager::GetText(Texts::DC_Score))}});
  }
  emit rowsChanged();
  SetActive(true);
}

void StepBoardView::ShowPoints(int points, int needed) {
  // The text stops at the target, so 75 points of 60 read "60/60", while the bar receives the
  // points as they are. The target must not be negative.
  PointBarLabel->SetText(QString("%1/%2").arg(std::clamp(points, 0, needed)).arg(needed));
  PointBar->SetProgress(points, needed);
}

}  // namespace korvel

#include "moc_step_board_view.cpp"
