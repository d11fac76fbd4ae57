/*
 * Runs one level button: its locked, open or current look, the pulse of the current one, and the
 * start of its level on a click. Each state change goes through SetState, which first ends any
 * earlier pulse, so a button can be given a new state at any time.
 */
#include "board/level_select/button_on_season_panel.h"

#include "board/level/level_manager.h"
#include "board/level/main_level.h"
#include "board/level_select/mode_greetings.h"
#include "board/view/ingame_animation_and_ui_controller.h"
#include "core/chrome/ui_btn_handler.h"
#include "core/game/game_manager.h"
#include "engine/animation/tween.h"
#include "rewards/shop/shop.h"

namespace korvel {
namespace {

constexpr double kPulseDelay = 1.1;
constexpr double kPulsePeriod = 1.8;
constexpr double kBeatTime = 0.6;
constexpr double kShrinkDelay = 0.7;
constexpr double kSmall = 0.9;
constexpr double kLarge = 1.1;

}  // namespace

void ButtonOnSeasonPanel::SetState(bool open, bool current) {
  StopRoutines();
  Tween::KillTarget(ButtonImg);
  // A pulse cut off midway leaves the image at some other scale.
  ButtonImg->setScale(1);
  SetInteractable(open);
  Current = current;
  emit currentChanged();
}

void ButtonOnSeasonPanel::CurrentLevel() {
  SetState(/*open=*/true, /*current=*/true);
  Tween::KillAll();
  Start(GlowCurrentLevel());
  GreetOpenedMode();
}

Routine ButtonOnSeasonPanel::GlowCurrentLevel() {
  co_await Seconds(kPulseDelay);
  Tween::Scale(ButtonImg, kSmall, kBeatTime);
  // In each 1.8 s round the image grows from 0 to 0.6 s, shrinks from 0.7 to 1.3 s, then rests.
  while (true) {
    Tween::Scale(ButtonImg, kLarge, kBeatTime).Ease(QEasingCurve::OutBounce);
    Tween::Scale(ButtonImg, kSmall, kBeatTime).Ease(QEasingCurve::OutBounce).Delay(kShrinkDelay);
    co_await Seconds(kPulsePeriod);
  }
}

void ButtonOnSeasonPanel::CallBtn() {
  UiBtnHandler::ClickSound();
  // When a prompt shows, it receives StartLevel as its callback, and the level is not started
  // here.
  const bool prompting =
      CheckLevelStartPrompt(GameManager::Instance->SelectedSeasonDb.SeasonId, LevelId,
                            numberLvl->Text(), Weak(this, &ButtonOnSeasonPanel::StartLevel));
  if (!prompting) StartLevel();
}

void ButtonOnSeasonPanel::StartLevel() {
  // Set before the level starts, because the main level's title is formatted from it.
  Board().AnimationAnduiHandler->ThisLevelAmount = numberLvl->Text();
  MainLevel::StartNewLevel(LevelId);
}

}  // namespace korvel

#include "moc_button_on_season_panel.cpp"
