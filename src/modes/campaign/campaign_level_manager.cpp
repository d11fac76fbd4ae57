/*
 * Plays one timed campaign step on the shared step board. StartCurStep hands the board the step
 * and the manager's log, shows the view and joins the board's events, after which found words
 * update the points and paid hints the count left. The last word, the clock and a confirmed back
 * press all end the step through OnStepFinish, and CampaignManager's answer then opens the finish
 * menu or the main menu. ClearCampaign leaves the events again, and has to run before another
 * StartCurStep, which would otherwise join them twice.
 */
#include "modes/campaign/campaign_level_manager.h"

#include "core/chrome/top_bar_handler.h"
#include "core/dialog/dialog.h"
#include "core/game/hub_services.h"
#include "core/profile/profile.h"
#include "core/profile/soomla_access.h"
#include "core/sound/sound_manager.h"
#include "core/time/countdown_text.h"
#include "engine/animation/tween.h"
#include "modes/campaign/campaign_finish_menu.h"
#include "modes/campaign/campaign_manager.h"

namespace korvel {
namespace {

constexpr char kViewTemplate[] = "CampaignStepView";
constexpr int kSureFontSize = 35;

ChallengeLevelManager& StepBoard() { return *ChallengeLevelManager::Instance; }

}  // namespace

void CampaignStepView::ShowPoints(int found, int total) {
  PointBarLabel->SetText(QString("%1/%2").arg(found).arg(total));
  PointBar->SetProgress(found, total);
}

void CampaignStepView::ShowHints(int left, int price) {
  HintCount->SetText(QString::number(left));
  HintPrice->SetText(QString::number(price));
}

void CampaignStepView::ShowTime() {
  ClockLabel->SetText(CountdownText(TimerMode::TwoPart, StepTimer->LabelInfo()));
}

// Stopping first keeps a repeated call from running two pulses at once.
void CampaignStepView::StartPulse() {
  StopPulse();
  Start(PulseClock(ClockIcon, ClockAlarm, &pulses_));
}

void CampaignStepView::StopPulse() {
  StopRoutines();
  StopClockPulse(ClockIcon, ClockAlarm);
}

void CampaignStepView::OnHintClick() {
  if (CampaignLevelManager::Instance) CampaignLevelManager::Instance->OnHint();
}

void CampaignLevelManager::StartCurStep(CampaignManager& manager, DCStepClass step,
                                        const CampStepInfoModel& settings) {
  settings_ = settings;
  CurrentHintCount = SafeInt(0);
  StopTweenTimer = false;
  // The board reaches the day's log through a function returning a reference, so its changes land
  // in the manager's own CurCampLog, which the second function saves. Both hold the manager by
  // reference, so it must outlive the step.
  StepBoard().StartCurlevel(
      manager, std::move(step),
      [&manager]() -> DCLogClass& { return manager.CurCampLog.CurDayLog; },
      [&manager] { manager.SaveCampaignLog(); }, settings.HP, /*is_dc=*/false);
  TopBarHandler::Instance->SetTopBar(/*setting=*/true, /*shop=*/true, /*online_shop=*/false);

  // Made for the first step and kept: ClearCampaign only hides it.
  if (!view_) view_ = Board().ModeView<CampaignStepView>(kViewTemplate);
  view_->SetActive(true);
  view_->ShowHints(settings_.HL, settings_.HP);
  UpdatePointUI();
  playing_ = true;

  // The step board raises OnCheckFinishStep once it has logged a new word, so the campaign hears
  // the word before it ends the step on it.
  Board().OnHint.Add(this, &CampaignLevelManager::OnHint);
  StepBoard().OnCheckFinishStep.Add(this, &CampaignLevelManager::OnWordCounted);
  StepBoard().OnHintSuccess.Add(this, &CampaignLevelManager::OnHintSuccess);

  TimerHandler& clock = *view_->StepTimer;
  clock.StartTimer(settings_.DS, Weak(this, &CampaignLevelManager::OnStepTimerFinish),
                   /*check_on_pause=*/true, kPulseSeconds,
                   Weak(this, &CampaignLevelManager::TweenUIClockTimer));
  clock.OnUpdateTime.Add(view_, &CampaignStepView::ShowTime);
  // Fills the label at once, without waiting for the clock's first update.
  view_->ShowTime();
}

void CampaignLevelManager::UpdatePointUI() {
  const WordBoard& words = Board().Words();
  view_->ShowPoints(words.FoundCount(), words.WordCount());
}

void CampaignLevelManager::OnWordCounted() {
  // Saved before the step can end, so the last word is stored before the score is dealt with.
  CampaignManager::Instance->SaveCampaignLog();
  UpdatePointUI();
  if (Board().Words().Done()) OnStepFinish();
}

void CampaignLevelManager::OnHint() {
  if (!playing_) return;
  // With HL at 3, the third success brings the count to 3 and the view to 3 - 3 = 0 left, and the
  // next press stops here.
  if (CurrentHintCount.GetValue() >= settings_.HL) {
    return ShowDialog({.message = LanguageManager::GetText(Texts::Online_AllHintsUsed)});
  }
  // Refreshed first, so that the price is weighed against the current coins. At a price of 30, 30
  // coins are enough and 29 are not.
  SoomlaAccess::RefreshUserProfile();
  if (CurrentProfile().Wallet.Coin < settings_.HP) {
    return LevelManager::OnCoinNotEnough(/*is_online=*/false);
  }
  // The count is not raised here but in OnHintSuccess, so a hint that does not succeed uses up
  // none of the allowance.
  StepBoard().OnHintIns();
}

void CampaignLevelManager::OnHintSuccess() {
  CurrentHintCount = SafeInt(CurrentHintCount.GetValue() + 1);
  if (view_) view_->ShowHints(settings_.HL - CurrentHintCount.GetValue(), settings_.HP);
}

void CampaignLevelManager::TweenUIClockTimer() {
  if (StopTweenTimer || !view_) return;
  view_->StartPulse();
}

void CampaignLevelManager::OnStepTimerFinish() { OnStepFinish(); }

void CampaignLevelManager::OnBackPressed() {
  if (!playing_) return;
  // Nothing here stops the clock while the question is open. If time runs out first, a later yes
  // finds playing_ false and does nothing.
  ShowDialog({.message = LanguageManager::GetText(Texts::Online_SureToEndRound),
              .type = DialogBoxTypeEnum::Confirm,
              .callback = Weak(this,
                               [this](bool yes) {
                                 if (yes) OnStepFinish();
                               }),
              .font_size = kSureFontSize});
}

void CampaignLevelManager::OnStepFinish() {
  if (!playing_) return;
  // Cleared before anything else, so that of several endings only the first reports to
  // CampaignManager.
  playing_ = false;
  // Keeps a late call from the clock from starting the pulse again after it is stopped below.
  StopTweenTimer = true;
  if (view_) {
    view_->StepTimer->StopTimer();
    view_->StopPulse();
  }
  Board().BaseOnFinishLevel();
  // The answer may come after this object is gone; Weak then drops it.
  CampaignManager::Instance->OnStepFinish(
      Weak(this, [this](CampaignSendScoreResultEnum result, int score) {
        OnStepScoreSend(static_cast<int>(result), score);
      }));
}

void CampaignLevelManager::OnStepScoreSend(int result, int score) {
  // An expired campaign skips the finish menu. Any other result opens it with the score.
  if (static_cast<CampaignSendScoreResultEnum>(result) == CampaignSendScoreResultEnum::Expire)
    return AskHub(Hub().show_main_menu);
  CampaignFinishMenu::Get().InitCampaignFinishMenu(score);
}

void CampaignLevelManager::ClearCampaign() {
  playing_ = false;
  StopTweenTimer = false;
  Board().OnHint.Remove(this, &CampaignLevelManager::OnHint);
  StepBoard().OnCheckFinishStep.Remove(this, &CampaignLevelManager::OnWordCounted);
  StepBoard().OnHintSuccess.Remove(this, &CampaignLevelManager::OnHintSuccess);
  // No view exists until a first step has started, and then there is no clock to stop.
  if (!view_) return;
  view_->StepTimer->StopTimer();
  // The view outlives the step and StartCurStep adds ShowTime each time, so without this a second
  // step would redraw the time twice per update.
  view_->StepTimer->OnUpdateTime.RemoveAll(view_);
  view_->StopPulse();
  view_->SetActive(false);
}

}  // namespace korvel

#include "moc_campaign_level_manager.cpp"
