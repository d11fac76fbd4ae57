/*
 * Shows the jar's fill and runs the claim and exit animations around ExtraWordHandler, which keeps
 * the count and pays. PopUpShopMenu() sets up the view and unlocks it; a claim or an exit takes
 * that lock, so neither can start during the other. A claim gives the lock back after a fixed
 * time, while an exit ends with the menu withdrawn.
 */
#include "board/extra_words/extra_word_menu.h"

#include "board/extra_words/extra_word_handler.h"
#include "board/level/level_manager.h"
#include "board/view/ingame_animation_and_ui_controller.h"
#include "core/menus/menu_manager.h"
#include "core/profile/profile.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/transform.h"

namespace korvel {
namespace {

constexpr double kClaimTime = 1.3;
constexpr QPointF kExitTo(0, -500);
constexpr double kExitTime = 0.5;
constexpr double kExitOvershoot = 2;
constexpr CoinFlight::Path kFlight{.start_scale = 0.2,
                                   .peak_scale = 0.9,
                                   .shrink_after = 0.9,
                                   .shrink_time = 1.4,
                                   .end_scale = 0.4,
                                   .flight_time = 2.1};

ExtraWordHandler& Jar() { return *ExtraWordHandler::Instance; }

const char* JarClip() { return Jar().LevelFinished() ? "GhandonClaimAble" : "GhandonExtraOff"; }

}  // namespace

void ExtraWordMenu::PopUpShopMenu() {
  Prepare();
  PlayEffect(SoundEnum::ExtraPopUp);
  // An earlier exit left the panel at kExitTo.
  SetLocalPosition(ExtraPos, {});
  ExtraAnimator->Play("Open");
  enable_exit_ = true;
}

// The button is set here and not in ShowFill(), because a claim refreshes the fill while the
// button must stay hidden.
void ExtraWordMenu::Prepare() {
  ShowFill();
  ClaimBtn->setVisible(Jar().LevelFinished());
}

void ExtraWordMenu::ShowFill() {
  const int found = CurrentProfile().Game.FoundExtraWordCount;
  const int needed = Jar().CurrentStep().WordCount;
  CounterLabel->SetText(QString("%1/%2").arg(found).arg(needed));
  sliderShow->SetProgress(found, needed);
  Ghandon->Play(JarClip());
}

void ExtraWordMenu::ClaimBtnClick() {
  if (!std::exchange(enable_exit_, false)) return;  // On its way out, too late for a flight.
  ClaimBtn->setVisible(false);
  Start(ExitAfterClaimEnable());
  PlayEffect(SoundEnum::ExtraClaim);
  // Read before OnClaim(), which may move to a step with another reward.
  claimed_coins_ = Jar().CurrentStep().Coin;
  Jar().OnClaim();
  Board().AnimationAnduiHandler->ExtraWordCheckForComplete();
  ExtraAnimator->Play("Korvel_Claim");
  // Comes after OnClaim(), so it shows the leftover words against the next step's need.
  ShowFill();
}

Routine ExtraWordMenu::ExitAfterClaimEnable() {
  co_await Seconds(kClaimTime);
  // Leftover words may fill the next step too: 25 found less 10 paid leaves 15, enough for a step
  // of 12, and the button returns.
  ClaimBtn->setVisible(Jar().LevelFinished());
  enable_exit_ = true;
}

void ExtraWordMenu::CoinGetReward() {
  ClaimParticle->Play();
  CoinGetParticle->Fly(CoinGetBasePos, claimed_coins_, kFlight);
}

void ExtraWordMenu::ExitExtra() {
  // The lock stays taken until the next PopUpShopMenu(), so a second press during the exit does
  // nothing.
  if (!std::exchange(enable_exit_, false)) return;
  Tween::Move(ExtraPos, kExitTo, kExitTime)
      .Ease(InBack(kExitOvershoot))
      .Essential()
      .OnComplete(this, [this] { MenuManager::Instance->Withdraw(this); });
}

}  // namespace korvel

#include "moc_extra_word_menu.cpp"
