#pragma once

#include <QVariantList>

#include "core/menus/pop_up_menu.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particles.h"
#include "online/round/round_rules.h"

namespace korvel {

// The panel over the board when the player's round has ended: why it ended, the words found of
// each length from 3 to 7 letters with the points they bring, and the round's total.
class VictoryPanelOnline : public PopUpDialogBoxMenu<VictoryPanelOnline> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Particles* winParticle MEMBER WinParticle REQUIRED)
  Q_PROPERTY(korvel::Label* title MEMBER Title REQUIRED)
  Q_PROPERTY(korvel::Label* totalScore MEMBER TotalScore REQUIRED)
  // One a length, shortest first: {"letters", "count", "score"}.
  Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)
  // Every word of the round was found.
  Q_PROPERTY(bool allFound READ AllFound NOTIFY rowsChanged)

 public:
  // Right after the panel has opened.
  void Fill(EndRoundMode mode, const RoundStats& stats);
  void InitStats(const RoundStats& stats);
  const QVariantList& Rows() const { return rows_; }
  bool AllFound() const { return all_found_; }

  // To the online home, which takes the board's place.
  void OnBackPressed() override;
  Q_INVOKABLE void BackBtn() { OnBackPressed(); }

  Particles* WinParticle = nullptr;
  Label* Title = nullptr;
  Label* TotalScore = nullptr;

 signals:
  void rowsChanged();

 private:
  QVariantList rows_;
  bool all_found_ = false;
};

}  // namespace korvel
