#include "modes/challenge/daily_challenge_victory_panel.h"

#include "board/board.h"
#include "core/coins/coins_ingame_panel.h"
#include "core/sound/sound_manager.h"
#include "modes/challenge/calendar_rules.h"
#include "modes/challenge/dc_manager.h"

namespace korvel {
namespace {

constexpr CoinFlight::Path kCoinPath{
    .start_scale = 0, .peak_scale = 1.2, .end_scale = 0.5, .flight_time = 1.8};
constexpr double kMarkDelay = 0.3;
constexpr double kMarkTime = 0.6;
constexpr double kStarTime = 0.6;

}  // namespace

DailyChallengeVictoryPanel& DailyChallengeVictoryPanel::Get() {
  return *Board().ModeView<DailyChallengeVictoryPanel>("DailyChallengeVictoryPanel");
}

void DailyChallengeVictoryPanel::PopUpDailyChallengeVictory(int step, int coin,
                                                            const QString& today_text) {
  TodayText->SetText(today_text);
  CurentStep = step;
  CoinStep = coin;
  coins_to_show_ = coin;
  step_count_ = static_cast<int>(DCManager::Instance->TodayChallange.stps.size());
  marks_shown_ = step - 1;
  stars_shown_ = TodayPanelStars(step - 1, step_count_);
  emit changed();
  CoinAmount->SetText('+' + QString::number(coin));
  SetActive(true);
  winParticle->Play();
  Clips->Play("Entrance");
  PlayEffect(SoundEnum::FinishLevel);
}

Routine DailyChallengeVictoryPanel::StepAnimation() {
  co_await Seconds(kMarkDelay);
  marks_shown_ = CurentStep;
  emit changed();
  co_await Seconds(kMarkTime);
  if (TodayPanelStars(CurentStep, step_count_) > stars_shown_) {
    PlayEffect(SoundEnum::DailyStarGet);
    stars_shown_ = TodayPanelStars(CurentStep, step_count_);
    emit changed();
    co_await Seconds(kStarTime);
  }
  if (coins_to_show_ != 0) {
    CoinGetParticle->Fly(CoinGetBasePos, std::exchange(coins_to_show_, 0), kCoinPath);
  }
}

void DailyChallengeVictoryPanel::BackFinishBtn() {
  StopRoutines();
  CoinGetParticle->Skip();
  CoinsIngamePanel::Instance->QuicklyAdd(std::exchange(coins_to_show_, 0));
  SetActive(false);
  ChallengeLevelManager::Instance->ClearStep();
  DCManager::Instance->CheckForStartNewStep();
}

}  // namespace korvel

#include "moc_daily_challenge_victory_panel.cpp"
