/*
 * Shows the selected season's levels as pages of buttons and turns between them by step, by pull,
 * or when a newly won level opens. At most two pages exist: `shown_` is the one in view and
 * `beside_` the neighbour that slides in, and they swap roles at each turn. ReadSeason has to run
 * before SetUpPage, since the level count it stores bounds the pages. The buttons stay disabled
 * while a page pops up, turns or unlocks a level, and `animate_run_` also keeps turns and the exit
 * from cutting into a running turn or unlock.
 */
#include "board/level_select/level_menu.h"

#include "account/account.h"
#include "board/map/frontier.h"
#include "board/map/map_data.h"
#include "board/map/map_handler.h"
#include "core/game/game_manager.h"
#include "core/profile/profile.h"
#include "core/profile/storage_manager.h"
#include "core/text/format.h"
#include "core/text/language_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/stage.h"
#include "engine/scene/transform.h"

namespace korvel {
namespace {

constexpr double kPopUpDelay = 0.5;
constexpr double kPopUpTime = 0.8;
constexpr double kUnlockDelay = 0.2;
constexpr double kUnlockFlipTime = 0.5;
constexpr double kUnlockRestTime = 0.3;
constexpr double kExitShrinkTime = 0.4;
constexpr double kExitHideDelay = 0.2;
constexpr double kTurnTime = 0.35;
constexpr double kUnlockTurnTime = 0.5;
constexpr double kSettleTime = 0.25;
constexpr double kTurnPull = 90;   // How far a page must be pulled to turn, in canvas units.
constexpr double kEndGive = 0.25;  // How much of a pull past the first or last page moves it.
constexpr int kSeasonsBetweenPrompts = 3;

const GameManager& Game() { return *GameManager::Instance; }

int SelectedSeasonId() { return Game().SelectedSeasonDb.SeasonId; }

// Level numbers run on across seasons. If seasons 0 and 1 have 20 and 25 levels, season 2 has 45
// before it and its first level is number 46.
int LevelsBefore(int season_id) {
  int count = 0;
  for (int id = 0; id < season_id; ++id) count += Game().GameInfoDb.Seasons[id].LevelCount;
  return count;
}

// Essential, since a button left halfway would be too small to press.
void Resize(QQuickItem* button, double scale, double seconds, const QEasingCurve& curve) {
  // An earlier resize of the same button is ended first, so that two tweens don't pull its scale
  // in different directions.
  Tween::KillTarget(button);
  Tween::Scale(button, scale, seconds).Ease(curve).Essential();
}

}  // namespace

void LevelMenu::OnCreate() {
  PromtSeasonId = StorageManager::Load(StorageManager::SubmitIdentityPromtSeasonId, kNoPromptYet);
  Swipe->CanPull = [this] { return CanTurn(); };
  Swipe->OnPull.Add(this, &LevelMenu::Pull);
  Swipe->OnLetGo.Add(this, &LevelMenu::LetGo);
}

void LevelMenu::SetAnimateRun(bool animate_run) {
  if (std::exchange(animate_run_, animate_run) != animate_run) emit animateRunChanged();
}

void LevelMenu::SetTurning(bool turning) {
  if (std::exchange(turning_, turning) != turning) emit turningChanged();
}

std::span<ButtonOnSeasonPanel* const> LevelMenu::CurlevelList() const {
  if (!shown_) return {};
  return shown_->Buttons();
}

QString LevelMenu::PageNumbers() const {
  const int first = page_ * kPageSize;
  // The last page may be short. With 45 levels, pages of 20 and a first number of 46, page 2 runs
  // from index 40 to 44 and reads 86 to 90.
  const int last = std::min(level_count_, first + kPageSize) - 1;
  return Format(LanguageManager::GetText(Texts::LevelRange), first_number_ + first,
                first_number_ + last);
}

void LevelMenu::Prepare(const Sprite& ruvik_character) {
  levelMenuAnimator->Play("Open");
  characterRuvik->SetSprite(ruvik_character);
  SeasonTitle->SetSprite(Game().GameInfoDb.Seasons[SelectedSeasonId()].SeasonName);
  DisablePanels();
  ReadSeason();
  SetUpPage(FrontierPage());
}

void LevelMenu::SeasonBtnSetup() {
  ReadSeason();
  SetUpPage(PageOf(Game().SelectedLevelId));
}

void LevelMenu::ReadSeason() {
  level_count_ = static_cast<int>(Game().SelectedSeasonDb.Levels.size());
  first_number_ = LevelsBefore(SelectedSeasonId()) + 1;
  emit levelCountChanged();
}

// The newest level reached; in a finished season, its last.
int LevelMenu::FrontierPage() const {
  const Frontier frontier = CurrentFrontier();
  if (SelectedSeasonId() == frontier.season_id) return PageOf(frontier.level_id);
  // A season past the frontier's opens on its first page.
  return SelectedSeasonId() < frontier.season_id ? PageCount() - 1 : 0;
}

void LevelMenu::SetUpPage(int page) {
  DisableAndEnableButtonLevel(false);
  if (!shown_) shown_ = MakePage();
  // A slide still under way is cut off, and what its ending would have done is done here: the
  // neighbour is hidden and the turning state cleared.
  for (LevelPage* leaf : {shown_, beside_}) {
    if (leaf) Tween::KillTarget(leaf);
  }
  if (beside_) beside_->SetActive(false);
  SetTurning(false);
  page_ = std::clamp(page, 0, PageCount() - 1);
  emit pageChanged();
  shown_->SetActive(true);
  SetLocalPosition(shown_, {});
  Fill(shown_, page_);
  // After Fill, which sets each button back to full scale. AnimatePopUp grows them from 0 and
  // enables them once they are up.
  for (ButtonOnSeasonPanel* button : CurlevelList()) button->setScale(0);
  Start(AnimatePopUp());
}

LevelPage* LevelMenu::MakePage() { return Instantiate<LevelPage>(PageTemplate, ButtonGrid); }

void LevelMenu::Fill(LevelPage* leaf, int page, int held_locked) {
  const int first = page * kPageSize;
  leaf->Hold(ButtonTemplate, first, std::min(kPageSize, level_count_ - first),
             first_number_ + first);
  const Frontier frontier = CurrentFrontier();
  for (ButtonOnSeasonPanel* button : leaf->Buttons()) {
    Tween::KillTarget(button);
    button->setScale(1);
    // Tested before the frontier, so that a level the profile has already reached can still show
    // as locked until its unlock animation plays. Otherwise, with level 7 as the frontier, 0 to 6
    // are open, 7 is current and 8 onwards are locked; in any season but the frontier's all are
    // open.
    if (button->LevelId == held_locked) {
      button->Lock();
    } else if (SelectedSeasonId() != frontier.season_id || button->LevelId < frontier.level_id) {
      button->UnLock();
    } else if (button->LevelId > frontier.level_id) {
      button->Lock();
    } else {
      button->CurrentLevel();
    }
  }
}

LevelPage* LevelMenu::PageBeside(int page, int held_locked) {
  if (!beside_) beside_ = MakePage();
  // A pull asks for the same neighbour again and again; once that page is up it is returned as it
  // stands, without being refilled.
  if (beside_->IsActive() && beside_page_ == page) return beside_;
  beside_->SetActive(true);
  Fill(beside_, page, held_locked);
  beside_page_ = page;
  // Later pages lie to the left: from page 1, page 2 sits one grid width to the left of the shown
  // page. The offset starts from where the shown page is now, so the two stay edge to edge even if
  // it has been pulled aside.
  SetLocalPosition(beside_, {LocalPosition(shown_).x() + (page_ - page) * ButtonGrid->width(), 0});
  return beside_;
}

void LevelMenu::DisablePanels() {
  for (LevelPage* leaf : {shown_, beside_}) {
    if (leaf) leaf->SetActive(false);
  }
}

bool LevelMenu::CanTurn() const {
  return PageCount() > 1 && !animate_run_ && ButtonGrid->isEnabled();
}

void LevelMenu::TurnBy(int step) {
  const int page = page_ + step;
  if (!CanTurn() || page < 0 || page >= PageCount()) return;
  // Holds until the slide is done, and CanTurn refuses any further turn or pull until then.
  SetAnimateRun(true);
  DisableAndEnableButtonLevel(false);
  SlideTo(page, kTurnTime, [this] {
    DisableAndEnableButtonLevel(true);
    SetAnimateRun(false);
  });
}

void LevelMenu::Pull(double pulled) {
  if (!ButtonGrid->isEnabled()) return;
  // A page still settling back from an earlier pull is stopped, so that it follows the finger at
  // once.
  for (LevelPage* leaf : {shown_, beside_}) {
    if (leaf) Tween::KillTarget(leaf);
  }
  SetTurning(true);
  const int toward = page_ + (pulled > 0 ? 1 : -1);
  // There is no page on that side, so the shown one gives only a quarter of the way: a pull of 80
  // moves it 20.
  if (toward < 0 || toward >= PageCount()) {
    if (beside_) beside_->SetActive(false);
    return SetLocalPosition(shown_, {pulled * kEndGive, 0});
  }
  SetLocalPosition(shown_, {pulled, 0});
  SetLocalPosition(PageBeside(toward), {pulled + (page_ - toward) * ButtonGrid->width(), 0});
}

void LevelMenu::LetGo(double pulled) {
  const int toward = page_ + (pulled > 0 ? 1 : -1);
  // A pull of 60 settles back and one of 120 turns the page, as long as there is a page on that
  // side.
  if (std::abs(pulled) < kTurnPull || toward < 0 || toward >= PageCount() || !CanTurn()) {
    return SettleBack();
  }
  TurnBy(toward - page_);
}

void LevelMenu::SettleBack() {
  // The neighbour glides back to its place next to the shown page, and is hidden only when both
  // have arrived.
  if (beside_ && beside_->IsActive()) {
    Tween::Move(beside_, {(page_ - beside_page_) * ButtonGrid->width(), 0}, kSettleTime)
        .Essential();
  }
  Tween::Move(shown_, {}, kSettleTime).Essential().OnComplete(this, [this] {
    if (beside_) beside_->SetActive(false);
    SetTurning(false);
  });
}

void LevelMenu::SlideTo(int page, double seconds, Action done, int held_locked) {
  for (LevelPage* leaf : {shown_, beside_}) {
    if (leaf) Tween::KillTarget(leaf);
  }
  SetTurning(true);
  // Fetched before the swap below, since PageBeside fills and places whatever `beside_` points to.
  LevelPage* incoming = PageBeside(page, held_locked);
  Tween::Move(shown_, {(page - page_) * ButtonGrid->width(), 0}, seconds).Essential();
  Tween::Move(incoming, {}, seconds).Essential().OnComplete(this, [this, done] {
    // By the time this runs the pages have swapped, so `beside_` is the page that slid out.
    beside_->SetActive(false);
    SetTurning(false);
    if (done) done();
  });
  // The roles swap at once, while the tweens still run, so callers see the new page as the shown
  // one from here on. The exchange stores the old page number with the page that is leaving, which
  // PageBeside relies on to recognise it.
  std::swap(shown_, beside_);
  beside_page_ = std::exchange(page_, page);
  emit pageChanged();
}

Routine LevelMenu::AnimatePopUp() {
  co_await Seconds(kPopUpDelay);
  for (ButtonOnSeasonPanel* button : CurlevelList()) Resize(button, 1, kPopUpTime, OutBack(1));
  PromptForEmailIfDue();
  co_await Seconds(kPopUpTime);
  DisableAndEnableButtonLevel(true);
}

void LevelMenu::PromptForEmailIfDue() {
  const Profile& profile = CurrentProfile();
  const int season_id = profile.Game.SeasonId;
  const bool starts_season = SelectedSeasonId() == season_id && profile.Game.LevelId == 0;
  // Until the first prompt, it is due in season 3, 6, 9 and so on. A prompt in season 3 stores 6,
  // so it doesn't come up again in season 3 and is next due in season 6 exactly.
  const bool is_due = PromtSeasonId == kNoPromptYet
                          ? season_id != 0 && season_id % kSeasonsBetweenPrompts == 0
                          : season_id == PromtSeasonId;
  if (!starts_season || !is_due || !profile.NewOnline.email_address.isEmpty()) return;
  PromtSeasonId = season_id + kSeasonsBetweenPrompts;
  StorageManager::Save(StorageManager::SubmitIdentityPromtSeasonId, PromtSeasonId);
  ShowSubmitIdentityPrompt();
}

void LevelMenu::NextLevelUnlock(int id_new_level) {
  const int won = Game().SelectedLevelId;
  // The unlock can only be played from the page that holds the level just won. If that page isn't
  // in view, or the new id lies past the season's end, the page is set up afresh, and SetUpPage
  // clamps it to the last one.
  if (id_new_level >= level_count_ || !shown_ || !shown_->IsActive() || !shown_->Holds(won)) {
    return SetUpPage(PageOf(id_new_level));
  }
  SetAnimateRun(true);
  DisableAndEnableButtonLevel(false);
  shown_->ButtonOf(won)->UnLock();
  Start(AnimationForNextLevelHAndler(id_new_level));
}

// A new level on the next page is shown locked while that page turns in, and opens there.
Routine LevelMenu::AnimationForNextLevelHAndler(int level_id) {
  co_await Seconds(kUnlockDelay);
  if (!shown_->Holds(level_id)) {
    SlideTo(PageOf(level_id), kUnlockTurnTime, {}, level_id);
    co_await Seconds(kUnlockTurnTime);
  }
  // Read after the turn: SlideTo has made the new level's page the shown one.
  ButtonOnSeasonPanel* button = shown_->ButtonOf(level_id);
  Resize(button, 0, kUnlockFlipTime, InBack(2));
  co_await Seconds(kUnlockFlipTime);
  // The state changes while the button is shrunk to nothing, so it grows back already open.
  // CurrentLevel stops other tweens, so the growth starts after it.
  button->CurrentLevel();
  Resize(button, 1, kUnlockFlipTime, OutBack(1));
  // Shorter than the growth of 0.5 s, so the buttons can be pressed again slightly before it ends.
  co_await Seconds(kUnlockRestTime);
  DisableAndEnableButtonLevel(true);
  SetAnimateRun(false);
}

void LevelMenu::EndSasonAnimation() { levelMenuAnimator->Play("Close"); }

void LevelMenu::ExitLevelMenuBtn() {
  // Leaving during a turn or an unlock is ignored. StopRoutines would cut the unlock off before it
  // clears `animate_run_`, and the menu would stay barred.
  if (animate_run_) return;
  StopRoutines();  // No level may start, and no prompt show, on a panel that is leaving.
  DisableAndEnableButtonLevel(false);
  // Started after StopRoutines, which would otherwise end it as well.
  Start(ExitLevelButtonAnim());
  levelMenuAnimator->Play("Close");
  MapHandler::Get().CurrentMapData->MapComeNormalForScroll(this);
}

Routine LevelMenu::ExitLevelButtonAnim() {
  for (ButtonOnSeasonPanel* button : CurlevelList()) Resize(button, 0, kExitShrinkTime, OutBack(1));
  // The pages are hidden halfway through the 0.4 s shrink.
  co_await Seconds(kExitHideDelay);
  DisablePanels();
}

}  // namespace korvel

#include "moc_level_menu.cpp"
