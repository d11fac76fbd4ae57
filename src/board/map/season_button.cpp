/*
 * Shows the state of one season on the map and answers taps on it, either handing the season to
 * its map page to open or telling that the levels are finished.
 */
#include "board/map/season_button.h"

#include "board/map/frontier.h"
#include "board/map/map_data.h"
#include "board/map/map_handler.h"
#include "core/chrome/ui_btn_handler.h"
#include "core/game/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"

namespace korvel {
namespace {

constexpr double kPopDelay = 1.8;
constexpr double kPopTime = 1.5;

}  // namespace

void SeasonButton::SetState(bool active, bool current) {
  SetInteractable(active);
  current_ = current;
  emit currentChanged();
  current ? CurrentParticleSeason->Play() : CurrentParticleSeason->Stop();
}

void SeasonButton::UnlockPaticle() {
  setScale(0);
  // Growth, burst and sound share the 1.8 second delay, so they start together.
  Tween::Scale(this, 1, kPopTime).Ease(QEasingCurve::OutBounce).Delay(kPopDelay).Essential();
  Invoke(kPopDelay, &SeasonButton::SetDelay);
}

void SeasonButton::SetDelay() {
  UnlockParticle->Play();
  PlayEffect(SoundEnum::CorrectWord);
}

void SeasonButton::SeasonClickBtn() {
  // A page may carry a season whose levels are still to come.
  if (GameManager::Instance->AllLevelsFinished() && seasonId >= CurrentFrontier().season_id) {
    // With five seasons, all finished, the frontier is 5: button 4 still opens its levels, while a
    // button 5 ends here.
    return MapHandler::ShowFinishGame();
  }
  currentMapSeason->SeasonCall(seasonId, ruvik);
  UiBtnHandler::ClickSound();
}

}  // namespace korvel

#include "moc_season_button.cpp"
