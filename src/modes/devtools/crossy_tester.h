#pragma once

#include "core/menus/menu.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"

namespace korvel {

// The developers' crossword tester: fetches a level of one of the crossword script's design lists
// and plays it on the board, with the player's crossword moved to that level.
class CrossyTester : public SimpleMenu<CrossyTester> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::InputField* levelNumberInput MEMBER LevelNumberInput REQUIRED)
  Q_PROPERTY(korvel::Label* levelLabel MEMBER LevelLabel REQUIRED)
  Q_PROPERTY(korvel::Label* designLabel MEMBER DesignLabel REQUIRED)
  Q_PROPERTY(korvel::Label* playBtnLabel MEMBER PlayBtnLabel REQUIRED)

 public:
  static constexpr int kHintCoins = 4500;
  static constexpr int kHintPresses = 100;
  static constexpr int kOfflineDesigns = 40;

  Q_INVOKABLE void OnSetLevelNumberClick();
  Q_INVOKABLE void OnSetDesignNumberClick(int value);
  // The typed number, when it is above 0.
  Q_INVOKABLE void OnSetLevelNumberEnd();
  Q_INVOKABLE void OnPlayBtnClick();
  // Opens every letter of the level on the board with hints, at no cost.
  Q_INVOKABLE void FillHint();
  Q_INVOKABLE void ShowShufflePreview();
  Q_INVOKABLE void PickOfflineDesign();

  InputField* LevelNumberInput = nullptr;
  Label* LevelLabel = nullptr;
  Label* DesignLabel = nullptr;
  Label* PlayBtnLabel = nullptr;
  int DesignListNumber = 0;
  int LevelNumber = 0;

 private:
  void OnEnable() override;
  void ShowLevelNumber();
};

}  // namespace korvel
