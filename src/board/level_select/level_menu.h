#pragma once

#include <QQmlComponent>
#include <span>

#include "board/level_select/level_page.h"
#include "board/level_select/page_swipe.h"
#include "core/menus/menu.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/picture.h"

namespace korvel {

// The level select: the selected season's levels, on a panel over the map, a page of them at a
// time. The pages follow one another from right to left, as the numbers on them do.
class LevelMenu : public SimpleMenu<LevelMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::PageSwipe* pageSwipe MEMBER Swipe REQUIRED)
  Q_PROPERTY(QQuickItem* buttonGrid MEMBER ButtonGrid REQUIRED)
  Q_PROPERTY(QQmlComponent* pageTemplate MEMBER PageTemplate REQUIRED)
  Q_PROPERTY(QQmlComponent* buttonTemplate MEMBER ButtonTemplate REQUIRED)
  Q_PROPERTY(korvel::Picture* seasonTitle MEMBER SeasonTitle REQUIRED)
  Q_PROPERTY(korvel::Picture* characterRuvik MEMBER characterRuvik REQUIRED)
  Q_PROPERTY(korvel::ClipPlayer* levelMenuAnimator MEMBER levelMenuAnimator REQUIRED)
  Q_PROPERTY(int levelCount MEMBER level_count_ NOTIFY levelCountChanged)
  Q_PROPERTY(int pageSize READ PageSize CONSTANT)
  Q_PROPERTY(int shownPage READ Page NOTIFY pageChanged)
  Q_PROPERTY(int pageCount READ PageCount NOTIFY levelCountChanged)
  Q_PROPERTY(QString pageNumbers READ PageNumbers NOTIFY pageChanged)
  Q_PROPERTY(bool turning READ Turning NOTIFY turningChanged)
  Q_PROPERTY(bool animateRun READ AnimateRun NOTIFY animateRunChanged)

 public:
  static constexpr int kPageSize = 20;

  void Prepare(const Sprite& ruvik_character);
  // After a level of the selected season, on the page that holds that level.
  void SeasonBtnSetup();
  void NextLevelUnlock(int id_new_level);
  void EndSasonAnimation();

  Q_INVOKABLE void ExitLevelMenuBtn();
  Q_INVOKABLE void NextLevelPage() { TurnBy(1); }
  Q_INVOKABLE void PreviousLevelPage() { TurnBy(-1); }
  void OnBackPressed() override { ExitLevelMenuBtn(); }

  // The one busy flag of this panel and the map: while it is set, neither can be left.
  bool AnimateRun() const { return animate_run_; }
  void SetAnimateRun(bool animate_run);

  int PageSize() const { return kPageSize; }
  int Page() const { return page_; }
  int PageCount() const { return std::max(1, (level_count_ + kPageSize - 1) / kPageSize); }
  // The numbers of the page's first and last levels, shaped for a label.
  QString PageNumbers() const;
  // While a page is being pulled or turned; the pages are clipped to the panel meanwhile.
  bool Turning() const { return turning_; }

  // The buttons of the page in view, in level order.
  std::span<ButtonOnSeasonPanel* const> CurlevelList() const;

  PageSwipe* Swipe = nullptr;
  QQuickItem* ButtonGrid = nullptr;  // Where the pages lie side by side.
  QQmlComponent* PageTemplate = nullptr;
  QQmlComponent* ButtonTemplate = nullptr;
  Picture* SeasonTitle = nullptr;
  Picture* characterRuvik = nullptr;
  ClipPlayer* levelMenuAnimator = nullptr;
  int PromtSeasonId = kNoPromptYet;  // At whose first level an e-mail address is asked for next.

 signals:
  void levelCountChanged();
  void pageChanged();
  void turningChanged();
  void animateRunChanged();

 private:
  static constexpr int kNoPromptYet = -1;

  void OnCreate() override;
  int PageOf(int level_id) const { return std::clamp(level_id / kPageSize, 0, PageCount() - 1); }
  void ReadSeason();
  int FrontierPage() const;
  // Shows the page on the panel, with its buttons about to grow in.
  void SetUpPage(int page);
  LevelPage* MakePage();
  // Gives `leaf` the levels of `page`, and their buttons the states that the frontier gives them,
  // but for a level that is to open before the player's eyes.
  void Fill(LevelPage* leaf, int page, int held_locked = -1);
  // The page beside the one in view, holding `page`; laid at its side if it was not there yet.
  LevelPage* PageBeside(int page, int held_locked = -1);
  void DisablePanels();
  void DisableAndEnableButtonLevel(bool enable) { ButtonGrid->setEnabled(enable); }
  bool CanTurn() const;
  void SetTurning(bool turning);
  void TurnBy(int step);
  // Lays the page in view `pulled` units to the right of its place, and the next or previous one
  // beside it.
  void Pull(double pulled);
  void LetGo(double pulled);
  // Slides the page in view out and `page` in, from the side it lies on, and then calls `done`.
  void SlideTo(int page, double seconds, Action done, int held_locked = -1);
  void SettleBack();
  void PromptForEmailIfDue();
  Routine AnimatePopUp();
  Routine AnimationForNextLevelHAndler(int level_id);
  Routine ExitLevelButtonAnim();

  LevelPage* shown_ = nullptr;   // Made as it is first needed, like the buttons in it.
  LevelPage* beside_ = nullptr;  // Made at the first turn.
  int page_ = 0;
  int beside_page_ = 0;
  int level_count_ = 0;
  int first_number_ = 1;  // That of the season's first level.
  bool turning_ = false;
  bool animate_run_ = false;
};

}  // namespace korvel
