/*
 * Fills the end-of-round panel from the round's statistics: a row for each word length, the total
 * with its colour, and a title chosen by how the round ended.
 */
#include "online/round/victory_panel_online.h"

#include "online/lobby/online_menu.h"

namespace korvel {
namespace {

const QColor kScored(0, 255, 255);
const QColor kNothing(255, 0, 0);

}  // namespace

void VictoryPanelOnline::Fill(EndRoundMode mode, const RoundStats& stats) {
  // Set before InitStats, whose rowsChanged also tells QML to read allFound again.
  all_found_ = mode == EndRoundMode::FoundWords;
  InitStats(stats);
  Title->SetText(LanguageManager::GetText(EndRoundTitle(mode)));
  if (mode == EndRoundMode::FoundWords) WinParticle->Play();
}

void VictoryPanelOnline::InitStats(const RoundStats& stats) {
  const int counts[] = {stats.Words3Count, stats.Words4Count, stats.Words5Count, stats.Words6Count,
                        stats.Words7Count};
  rows_.clear();
  for (int length = RoundStats::kShortest; length <= RoundStats::kLongest; ++length) {
    const int row = length - RoundStats::kShortest;
    // Scores may be shorter than the range of lengths, and a missing entry counts as 0. Length 5
    // is row 2, so it takes Words5Count and Scores[2].
    const int score = row < std::ssize(stats.Scores) ? stats.Scores[row] : 0;
    rows_.append(QVariantMap{{"letters", length}, {"count", counts[row]}, {"score", score}});
  }
  emit rowsChanged();
  TotalScore->SetText(QString::number(stats.TotalScore));
  TotalScore->SetColor(stats.TotalScore != 0 ? kScored : kNothing);
}

void VictoryPanelOnline::OnBackPressed() {
  if (Tweening()) return;
  CloseMenu([] { OnlineMenu::Show(); });
}

}  // namespace korvel

#include "moc_victory_panel_online.cpp"
