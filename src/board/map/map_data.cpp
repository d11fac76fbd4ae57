/*
 * Runs one page of the map: it collects the season buttons, scrolls the strip of them, and slides
 * the whole page away for the level select and back again. The gates hand over to the map handler,
 * which replaces the page. Motions and delayed calls overlap in time, so both page slides set the
 * level menu's busy flag and switch the swipe area off, until a timer undoes the two together.
 */
#include "board/map/map_data.h"

#include "board/level_select/level_menu.h"
#include "board/map/frontier.h"
#include "board/map/map_handler.h"
#include "core/chrome/ui_btn_handler.h"
#include "core/game/game_manager.h"
#include "core/menus/menu_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/transform.h"

namespace korvel {
namespace {

constexpr QPointF kSlidOut(0, -1500);
constexpr double kSlideOutTime = 1.1;
// The busy times outlast their motions: 1.2 against 1.1 seconds here, 1 against 0.8 for the slide
// back and for a move.
constexpr double kSlideOutBusyTime = 1.2;
constexpr double kSlideBackTime = 0.8;
constexpr double kSlideBackBusyTime = 1;
constexpr double kMoveTime = 0.8;
constexpr double kMoveOvershoot = 2;
constexpr double kMoveBusyTime = 1;
constexpr double kStayTime = 0.4;
constexpr double kStayOvershoot = 1;
constexpr double kAfterAwardDelay = 1.2;
constexpr double kGatePopTime = 1;

}  // namespace

void MapData::OnCreate() {
  // The order of the children becomes the order of the indices, so they have to stand in ascending
  // season order.
  for (QQuickItem* child : contentPanel->childItems()) {
    if (auto* button = qobject_cast<SeasonButton*>(child)) {
      button->currentMapSeason = this;
      seasonbuttonList.push_back(button);
    }
  }
  SwapMechanic->BaseMap = this;
}

std::optional<int> MapData::IndexOfSeason(int season_id) const {
  const auto found = std::ranges::find(seasonbuttonList, season_id, &SeasonButton::seasonId);
  if (found == seasonbuttonList.end()) return std::nullopt;
  return found - seasonbuttonList.begin();
}

void MapData::SeasonCall(int id, const Sprite& ruvik_character) {
  GameManager& game = *GameManager::Instance;
  if (!game.LoadSeason(id)) return;
  // Set while the page still covers it, so that the change is not seen.
  MapHandel->Backdrop->SetSprite(game.SelectedSeasonDb.LevelBackground);
  LevelMenu::Show();
  LevelMenu::Get().Prepare(ruvik_character);
  MapPrepareForLevelMenu();
}

void MapData::MapPrepareForLevelMenu() {
  DisableSwapFor(kSlideOutBusyTime);
  // Out of sight, the page lets go of its pictures, the largest of the game.
  Tween::Move(this, kSlidOut, kSlideOutTime).Essential().OnComplete(this, [this] {
    setVisible(false);
  });
}

void MapData::MapComeNormalForScroll(MenuBase* hide_panel) {
  DisableSwapFor(kSlideBackBusyTime);
  // A slide out that is still under way would pull against this one.
  Tween::KillTarget(this);
  setVisible(true);
  Tween::Move(this, {}, kSlideBackTime).Essential().OnComplete(hide_panel, [hide_panel] {
    MenuManager::Instance->Withdraw(hide_panel);  // The top bar may have opened a menu over it.
  });
}

QPointF MapData::CentreOn(int index) {
  // Changes as the scroll starts, not as it ends, so a further move counts from the new season.
  CurrentSasonIndex = index;
  emit centredChanged();
  // A button at x = 600 is centred by moving the strip to -600.
  return {-LocalPosition(seasonbuttonList[index]).x(), 0};
}

void MapData::FirstSetToSeason(int index) { SetLocalPosition(contentPanel, CentreOn(index)); }

void MapData::ScrollTo(int index, double seconds, double overshoot) {
  Tween::KillTarget(contentPanel);
  Tween::Move(contentPanel, CentreOn(index), seconds).Ease(OutBack(overshoot)).Essential();
}

void MapData::MoveToNextSeason() {
  if (CurrentSasonIndex == LastIndex()) return StayInSeason();
  ScrollTo(CurrentSasonIndex + 1, kMoveTime, kMoveOvershoot);
  Invoke(kMoveBusyTime, &MapData::EnableSwapMap);
}

void MapData::MoveToPreviousSeason() {
  if (CurrentSasonIndex == 0) return StayInSeason();
  ScrollTo(CurrentSasonIndex - 1, kMoveTime, kMoveOvershoot);
}

void MapData::StayInSeason() { ScrollTo(CurrentSasonIndex, kStayTime, kStayOvershoot); }

// Expects the finished season to be centred, since the strip simply moves one on. It sets off
// after 1.2 seconds and arrives at 2, while the button of the new season starts to pop at 1.8.
void MapData::AutomaticMoveToNext(int index_season) {
  DisableSwap();
  seasonbuttonList[index_season]->UnlockPaticle();
  Invoke(kAfterAwardDelay, &MapData::MoveToNextSeason);
}

void MapData::ReadyForNextMap() {
  if (GameManager::Instance->AllLevelsFinished()) return;
  // Shrunk to nothing until the delayed call makes it interactable and lets it grow back.
  NextMapButton->setScale(0);
  Invoke(kAfterAwardDelay, &MapData::NextMapParticleAndSoundHandel);
}

void MapData::NextMapParticleAndSoundHandel() {
  NextMapBtnImg(/*unlock=*/true);
  PartilceUnlockNextMap->Play();
  PlayEffect(SoundEnum::CorrectWord);
  Tween::Scale(NextMapButton, 1, kGatePopTime).Ease(QEasingCurve::OutBounce).Essential();
}

bool MapData::BoolCanGoNExtMap() const {
  // The last button has the highest id: if that is 4, the gate opens once the frontier is at 5.
  return seasonbuttonList.back()->seasonId < CurrentFrontier().season_id;
}

void MapData::NextMapBtnImg(bool unlock) {
  NextMapButton->SetInteractable(unlock);
  unlock ? ParticleGlowNextMap->Play() : ParticleGlowNextMap->Stop();
}

void MapData::NextMapBtn() {
  MapHandel->NextMap();
  UiBtnHandler::ClickSound();
}

void MapData::PreviousMapBtn() {
  MapHandel->PreviousMap();
  UiBtnHandler::ClickSound();
}

void MapData::DisableSwapFor(double seconds) {
  DisableSwap();
  CancelInvoke(&MapData::EnableSwapMap);  // That of a swipe just before would come too early.
  Invoke(seconds, &MapData::EnableSwapMap);
}

// The page's buttons lie inside the swipe area, and are switched off with it.
void MapData::DisableSwap() {
  LevelMenu::Get().SetAnimateRun(true);
  SwapMechanic->setEnabled(false);
}

void MapData::EnableSwapMap() {
  LevelMenu::Get().SetAnimateRun(false);
  SwapMechanic->setEnabled(true);
}

}  // namespace korvel

#include "moc_map_data.cpp"
