#include "board/level_select/level_menu.h"

#include "account/account.h"
#include "board/map/frontier.h"
#include "board/map/map_data.h"
#include "board/map/map_handler.h"
#include "core/game/game_manager.h"
#include "core/profile/profile.h"
#include "core/profile/storage_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/stage.h"

namespace korvel {
namespace {

constexpr double kPopUpDelay = 0.5;
constexpr double kPopUpTime = 0.8;
constexpr double kUnlockDelay = 0.2;
constexpr double kUnlockFlipTime = 0.5;
constexpr double kUnlockRestTime = 0.3;
constexpr double kExitShrinkTime = 0.4;
constexpr double kExitHideDelay = 0.2;
constexpr int kSeasonsBetweenPrompts = 3;

const GameManager& Game() { return *GameManager::Instance; }

int SelectedSeasonId() { return Game().SelectedSeasonDb.SeasonId; }

int LevelsBefore(int season_id) {
  int count = 0;
  for (int id = 0; id < season_id; ++id) count += Game().GameInfoDb.Seasons[id].LevelCount;
  return count;
}

// Essential, since a button left halfway would be too small to press.
void Resize(QQuickItem* button, double scale, double seconds, const QEasingCurve& curve) {
  Tween::KillTarget(button);
  Tween::Scale(button, scale, seconds).Ease(curve).Essential();
}

}  // namespace

void LevelMenu::OnCreate() {
  PromtSeasonId = StorageManager::Load(StorageManager::SubmitIdentityPromtSeasonId, kNoPromptYet);
}

void LevelMenu::SetAnimateRun(bool animate_run) {
  if (std::exchange(animate_run_, animate_run) != animate_run) emit animateRunChanged();
}

std::span<ButtonOnSeasonPanel* const> LevelMenu::CurlevelList() const {
  return std::span(ListButtonSeason).first(level_count_);
}

void LevelMenu::Prepare(const Sprite& ruvik_character) {
  levelMenuAnimator->Play("Open");
  characterRuvik->SetSprite(ruvik_character);
  SeasonTitle->SetSprite(Game().GameInfoDb.Seasons[SelectedSeasonId()].SeasonName);
  DisablePanels();
  SeasonBtnSetup();
}

void LevelMenu::SeasonBtnSetup() {
  DisableAndEnableButtonLevel(false);
  PrepareLevelsLabels();
  const Frontier frontier = CurrentFrontier();
  for (ButtonOnSeasonPanel* button : CurlevelList()) {
    Tween::KillTarget(button);
    button->setScale(0);
    button->SetActive(true);
    if (SelectedSeasonId() != frontier.season_id || button->LevelId < frontier.level_id) {
      button->UnLock();
    } else if (button->LevelId > frontier.level_id) {
      button->Lock();
    } else {
      button->CurrentLevel();
    }
  }
  Start(AnimatePopUp());
}

void LevelMenu::PrepareLevelsLabels() {
  level_count_ = static_cast<int>(Game().SelectedSeasonDb.Levels.size());
  emit levelCountChanged();
  for (int id = static_cast<int>(ListButtonSeason.size()); id < level_count_; ++id) {
    auto* button = Instantiate<ButtonOnSeasonPanel>(ButtonTemplate, ButtonGrid, {{"index", id}});
    button->LevelId = id;
    ListButtonSeason.push_back(button);
  }
  const int first_number = LevelsBefore(SelectedSeasonId()) + 1;
  for (ButtonOnSeasonPanel* button : CurlevelList()) {
    button->numberLvl->SetText(QString::number(first_number + button->LevelId));
  }
}

void LevelMenu::DisablePanels() {
  for (ButtonOnSeasonPanel* button : ListButtonSeason) button->SetActive(false);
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
  const bool is_due = PromtSeasonId == kNoPromptYet
                          ? season_id != 0 && season_id % kSeasonsBetweenPrompts == 0
                          : season_id == PromtSeasonId;
  if (!starts_season || !is_due || !profile.NewOnline.email_address.isEmpty()) return;
  PromtSeasonId = season_id + kSeasonsBetweenPrompts;
  StorageManager::Save(StorageManager::SubmitIdentityPromtSeasonId, PromtSeasonId);
  ShowSubmitIdentityPrompt();
}

void LevelMenu::NextLevelUnlock(int id_new_level) {
  if (id_new_level >= level_count_) return SeasonBtnSetup();
  SetAnimateRun(true);
  DisableAndEnableButtonLevel(false);
  ListButtonSeason[Game().SelectedLevelId]->UnLock();
  Start(AnimationForNextLevelHAndler(ListButtonSeason[id_new_level]));
}

Routine LevelMenu::AnimationForNextLevelHAndler(ButtonOnSeasonPanel* button) {
  co_await Seconds(kUnlockDelay);
  Resize(button, 0, kUnlockFlipTime, InBack(2));
  co_await Seconds(kUnlockFlipTime);
  button->CurrentLevel();
  Resize(button, 1, kUnlockFlipTime, OutBack(1));
  co_await Seconds(kUnlockRestTime);
  DisableAndEnableButtonLevel(true);
  SetAnimateRun(false);
}

void LevelMenu::EndSasonAnimation() { levelMenuAnimator->Play("Close"); }

void LevelMenu::ExitLevelMenuBtn() {
  if (animate_run_) return;
  StopRoutines();  // No level may start, and no prompt show, on a panel that is leaving.
  DisableAndEnableButtonLevel(false);
  Start(ExitLevelButtonAnim());
  levelMenuAnimator->Play("Close");
  MapHandler::Get().CurrentMapData->MapComeNormalForScroll(this);
}

Routine LevelMenu::ExitLevelButtonAnim() {
  for (ButtonOnSeasonPanel* button : CurlevelList()) Resize(button, 0, kExitShrinkTime, OutBack(1));
  co_await Seconds(kExitHideDelay);
  DisablePanels();
}

}  // namespace korvel

#include "moc_level_menu.cpp"
