/*
 * Shows a finished step's result in two stages. The popup first draws the day as it stood before
 * the step; when the entrance ends, a routine adds the mark, any star won and the coin flight. The
 * finish button may cut in at any point, so the coins still owed to the counter sit in one field
 * that is emptied as it is handed over.
 */
#include "modes/challenge/daily_challenge_victory_panel.h"

#include "board/board.h"
#include "core/coins/coins_ingame_panel.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"
#include "modes/challenge/calendar_rules.h"
#include "modes/challenge/dc_manager.h"

namespace korvel {
namespace {

constexpr CoinFlight::Path kCoinPath{
    .start_scale = 1, .peak_scale = 1.2, .end_scale = 0.5, .flight_time = 1.8};
constexpr double kMarkDelay = 0.3;
constexpr double kMarkTime = 0.6;
constexpr double kBundleTime = 0.7;
constexpr double kBeforeStar = 0.6;
constexpr double kGlowStartScale = 2;
constexpr double kGlowScale = 1.2;
constexpr double kGlowFadeIn = 0.6;
constexpr double kGlowGrowTime = 1;
constexpr double kGlowFadeOutDelay = 0.9;
constexpr double kGlowFadeOut = 1;
constexpr double kBeforeFlight = 0.6;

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
  // Step 3 opens with 2 marks and 1 star; StepAnimation later raises them to 3 and 2.
  marks_shown_ = step - 1;
  stars_shown_ = TodayPanelStars(step - 1);
  emit changed();
  CoinAmount->SetText('+' + QString::number(coin));
  ResetLook();
  SetActive(true);
  winParticle->Play();
  Clips->Play("Entrance");
  PlayEffect(SoundEnum::FinishLevel);
}

int DailyChallengeVictoryPanel::StarWon() const {
  const int after = TodayPanelStars(CurentStep);
  // Step 3 goes from 1 star to 2, so the star won has index 1; step 2 stays at 1 star and gives
  // -1.
  return after > TodayPanelStars(CurentStep - 1) ? after - 1 : -1;
}

void DailyChallengeVictoryPanel::ResetLook() {
  // A tween left from an earlier showing would go on changing the values reset below.
  for (QQuickItem* item : {StepMark, CoinGetBasePos, StarGlow}) Tween::KillTarget(item);
  StepMark->setScale(0);
  CoinGetBasePos->setScale(0);
  StarGlow->setOpacity(0);
  StarGlow->setScale(kGlowStartScale);
}

Routine DailyChallengeVictoryPanel::StepAnimation() {
  co_await Seconds(kMarkDelay);
  marks_shown_ = CurentStep;
  emit changed();
  Tween::Scale(StepMark, 1, kMarkTime).Ease(QEasingCurve::OutBounce);
  // A step past those that pay shows no pile of nothing.
  if (coins_to_show_ > 0) Tween::Scale(CoinGetBasePos, 1, kBundleTime).Ease(OutBack());
  co_await Seconds(kBeforeStar);

  if (StarWon() >= 0) {
    PlayEffect(SoundEnum::DailyStarGet);
    Tween::Fade(StarGlow, 1, kGlowFadeIn);
    Tween::Scale(StarGlow, kGlowScale, kGlowGrowTime);
    co_await Seconds(kGlowGrowTime);
    stars_shown_ = TodayPanelStars(CurentStep);
    emit changed();
    StarParticle->PlayOver(StarGlow);
    // Not awaited: the fade starts after 0.9 seconds, while the routine goes on to the coins after
    // 0.6.
    Tween::Fade(StarGlow, 0, kGlowFadeOut).Delay(kGlowFadeOutDelay);
  }
  co_await Seconds(kBeforeFlight);
  if (coins_to_show_ != 0) {
    // Zeroing the count here keeps BackFinishBtn from adding the same coins again.
    CoinGetParticle->Fly(CoinGetBasePos, std::exchange(coins_to_show_, 0), kCoinPath);
    // The coins have left the pile.
    Tween::Scale(CoinGetBasePos, 0, kBundleTime).Ease(InBack());
  }
}

void DailyChallengeVictoryPanel::BackFinishBtn() {
  // The routine stops first, so it cannot launch the coins after they are added below. If they
  // have flown already, the amount added is 0.
  StopRoutines();
  CoinGetParticle->Skip();
  CoinsIngamePanel::Instance->QuicklyAdd(std::exchange(coins_to_show_, 0));
  SetActive(false);
  ChallengeLevelManager::Instance->ClearStep();
  DCManager::Instance->CheckForStartNewStep();
}

}  // namespace korvel

#include "moc_daily_challenge_victory_panel.cpp"
