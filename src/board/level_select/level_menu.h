#pragma once

#include <QQmlComponent>
#include <span>

#include "board/level_select/button_on_season_panel.h"
#include "core/menus/menu.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/picture.h"

namespace korvel {

// The level select: the selected season's levels, on a panel over the map.
class LevelMenu : public SimpleMenu<LevelMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* buttonGrid MEMBER ButtonGrid REQUIRED)
  Q_PROPERTY(QQmlComponent* buttonTemplate MEMBER ButtonTemplate REQUIRED)
  Q_PROPERTY(korvel::Picture* seasonTitle MEMBER SeasonTitle REQUIRED)
  Q_PROPERTY(korvel::Picture* characterRuvik MEMBER characterRuvik REQUIRED)
  Q_PROPERTY(korvel::ClipPlayer* levelMenuAnimator MEMBER levelMenuAnimator REQUIRED)
  Q_PROPERTY(int levelCount MEMBER level_count_ NOTIFY levelCountChanged)
  Q_PROPERTY(bool animateRun READ AnimateRun NOTIFY animateRunChanged)

 public:
  void Prepare(const Sprite& ruvik_character);
  void SeasonBtnSetup();
  void NextLevelUnlock(int id_new_level);
  void EndSasonAnimation();

  Q_INVOKABLE void ExitLevelMenuBtn();
  void OnBackPressed() override { ExitLevelMenuBtn(); }

  // The one busy flag of this panel and the map: while it is set, neither can be left.
  bool AnimateRun() const { return animate_run_; }
  void SetAnimateRun(bool animate_run);

  // The buttons of the selected season, in level order.
  std::span<ButtonOnSeasonPanel* const> CurlevelList() const;

  QQuickItem* ButtonGrid = nullptr;
  QQmlComponent* ButtonTemplate = nullptr;
  Picture* SeasonTitle = nullptr;
  Picture* characterRuvik = nullptr;
  ClipPlayer* levelMenuAnimator = nullptr;
  int PromtSeasonId = kNoPromptYet;  // At whose first level an e-mail address is asked for next.

 signals:
  void levelCountChanged();
  void animateRunChanged();

 private:
  static constexpr int kNoPromptYet = -1;

  void OnCreate() override;
  void PrepareLevelsLabels();
  void DisablePanels();
  void DisableAndEnableButtonLevel(bool enable) { ButtonGrid->setEnabled(enable); }
  void PromptForEmailIfDue();
  Routine AnimatePopUp();
  Routine AnimationForNextLevelHAndler(ButtonOnSeasonPanel* button);
  Routine ExitLevelButtonAnim();

  std::vector<ButtonOnSeasonPanel*> ListButtonSeason;  // Made as they are first needed.
  int level_count_ = 0;
  bool animate_run_ = false;
};

}  // namespace korvel
