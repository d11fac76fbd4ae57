/*
 * A test panel that starts the crossword at a chosen level and design list, and also presses the
 * board's hint, opens the shuffle preview and picks offline designs. LevelNumber and
 * DesignListNumber hold the choice for OnPlayBtnClick; after a change of level, ShowLevelNumber
 * brings the field and labels up to date.
 */
#include "modes/devtools/crossy_tester.h"

#include "board/board.h"
#include "core/profile/soomla_access.h"
#include "core/text/fa.h"
#include "core/text/format.h"
#include "modes/crossword/crossword.h"
#include "modes/devtools/select_offline_design_tester.h"
#include "modes/devtools/shuffle_preview.h"

namespace korvel {

// Earlier choices survive when the panel is shown again; only unset numbers become 1.
void CrossyTester::OnEnable() {
  if (LevelNumber <= 0) OnSetLevelNumberClick();
  if (DesignListNumber == 0) OnSetDesignNumberClick(1);
}

void CrossyTester::OnSetLevelNumberClick() {
  // Negative numbers count as 0: -3 gives 1, and 4 gives 5.
  LevelNumber = std::max(LevelNumber, 0) + 1;
  ShowLevelNumber();
}

void CrossyTester::OnSetLevelNumberEnd() {
  bool is_number = false;
  const int typed = LevelNumberInput->Text().trimmed().toInt(&is_number);
  // Text that is no whole number, or too large for an int, leaves the level as it was.
  if (!is_number || typed <= 0) return;
  LevelNumber = typed;
  ShowLevelNumber();
}

void CrossyTester::ShowLevelNumber() {
  LevelNumberInput->SetText(QString::number(LevelNumber));
  LevelLabel->SetText("Level Number: " + QString::number(LevelNumber));
  PlayBtnLabel->SetText(Fa::faConvert(Format("مرحله {0}", LevelNumber)));
}

void CrossyTester::OnSetDesignNumberClick(int value) {
  DesignListNumber = value;
  DesignLabel->SetText("Design Number: " + QString::number(value));
}

void CrossyTester::OnPlayBtnClick() { PlayCrosswordOfDesignList(DesignListNumber, LevelNumber); }

void CrossyTester::FillHint() {
  SoomlaAccess::SetCoin(kHintCoins, /*update_label=*/true, /*add=*/true);
  for (int press = 0; press < kHintPresses; ++press) Board().Hint();
  SoomlaAccess::SetCoin(kHintCoins, /*update_label=*/true, /*add=*/false);
}

void CrossyTester::ShowShufflePreview() {
  ShuffleSceneManager::Show();
  ShuffleSceneManager::Get().CreateMainChars(CrosswordFirstShuffle());
}

void CrossyTester::PickOfflineDesign() {
  SelectOfflineDesignTester::Pick(kOfflineDesigns, Weak(this, [this](int design_id) {
                                    // Design 0 becomes level 1.
                                    LevelNumber = design_id + 1;
                                    ShowLevelNumber();
                                  }));
}

}  // namespace korvel

#include "moc_crossy_tester.cpp"
