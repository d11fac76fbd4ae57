/*
 * Pays a season's coins and points at once, then presents them later in steps. SetData changes the
 * balances and keeps the old hat, the old score and any new level in fields, and the later stages
 * show those without paying again. Control runs from AwardSeasonInitial through ShowHat and
 * IncreaseScore to FinishShowAward, which moves the map on.
 */
#include "board/victory/season_award_panel.h"

#include "account/account.h"
#include "board/map/map_handler.h"
#include "core/chrome/ui_btn_handler.h"
#include "core/game/game_manager.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/soomla_access.h"
#include "core/sound/sound_manager.h"

namespace korvel {
namespace {

constexpr CoinFlight::Path kCoinPath{.peak_scale = 1.5, .end_scale = 0.8, .flight_time = 1.6};
constexpr double kCountDelay = 0.5;
constexpr double kCountTick = 0.05;
constexpr double kHatChangeTime = 2.1;
constexpr double kButtonsDelay = 0.1;

}  // namespace

void SeasonAwardPanel::OnSeasonFinish() {
  const GameManager& game = *GameManager::Instance;
  if (!game.AllLevelsFinished()) {
    CurrentProfile().Game.LastSeenSeasonId = CurrentProfile().Game.SeasonId;
    ProfileHelper::SaveLastSeenSeasonId();
  }
  SetData(game.SelectedSeasonDb.Coin, game.SelectedSeasonDb.Point);
  PreparePictures(this);  // While the victory shows, so that the award comes without a wait.
}

void SeasonAwardPanel::SetData(int coin_season, int point_season) {
  goldGetFromSeason = coin_season;
  PointGetFromSeason = point_season;
  SoomlaAccess::SetCoin(coin_season, /*update_label=*/false, /*add=*/true);
  // Both are read before SetPoint, since ShowHat starts from the hat and score of before the
  // award, while the level check below has to come after the points.
  currentpointdata = PlayerCurrentPoint();
  lastscore = PlayerLastScore();
  SoomlaAccess::SetPoint(point_season);
  NewPointData = PlayerLevelUpCheck();
}

void SeasonAwardPanel::AwardSeasonInitial() {
  Continue = true;
  CoinAmount->SetText('+' + QString::number(goldGetFromSeason));
  SeasonAwardAnimator->Play("Chest");
  ShowButtons(false);
}

void SeasonAwardPanel::ChestSound() { PlayEffect(SoundEnum::Chest); }

void SeasonAwardPanel::CoinGetFromChest() {
  CoinParticle->Play();
  CoinGetParticle->Fly(CoinGetBasePos, goldGetFromSeason, kCoinPath);
  // The share button stays hidden here, and FinishShowAward returns while it is hidden, so the
  // award cannot end in the chest stage.
  ConfirmBtn->setVisible(true);
}

void SeasonAwardPanel::ContinueHandelBtn() { Continue ? ShowHat() : FinishShowAward(); }

void SeasonAwardPanel::ShowHat() {
  Continue = false;
  ScoreAmount->SetText(QString::number(PointGetFromSeason));
  SeasonAwardAnimator->Play("Score");
  PlayEffect(SoundEnum::Hat);
  HatSprite->SetSprite(currentpointdata.Hat);
  Start(IncreaseScore(PointGetFromSeason, lastscore));
  ShowButtons(false);
}

Routine SeasonAwardPanel::IncreaseScore(int score, qint64 last_score) {
  co_await Seconds(kCountDelay);
  // With a last score of 120 and 30 points, the label runs from 121 to 150 in about 1.5 seconds.
  // Zero points skip the loop, and the buttons still come back.
  for (int counted = 1; counted <= score; ++counted) {
    ScoreAmount->SetText(QString::number(last_score + counted));
    co_await Seconds(kCountTick);
    SoundManager::Instance->PlayOneShot("Score");
  }
  if (NewPointData) {
    SeasonAwardAnimator->Play("Change_Hat");
    PlayEffect(SoundEnum::HatChange);
  }
  co_await Seconds(NewPointData ? kHatChangeTime : kButtonsDelay);
  ShowButtons(true);
}

// Needs NewPointData to hold a value, as it does whenever IncreaseScore plays Change_Hat.
void SeasonAwardPanel::HatChangeSprite() {
  ParticleScore();
  HatSprite->SetSprite(NewPointData->Hat);
}

void SeasonAwardPanel::ShowButtons(bool show) {
  ConfirmBtn->setVisible(show);
  ShareBtn->setVisible(show);
}

void SeasonAwardPanel::ShareBtnClick() {
  ShareInvitation("endOfSeason", Weak(this, &SeasonAwardPanel::FinishShowAward));
}

void SeasonAwardPanel::FinishShowAward() {
  if (!ShareBtn->isVisible()) return;  // A share may answer after the player has left.
  // Hiding the share button also makes a second call return at the check above, so the map moves
  // on once.
  ShowButtons(false);
  SeasonAwardAnimator->Play("Exit");
  MapHandler::Get().AfterAwardGoForNextSeason();
  UiBtnHandler::ClickSound();
}

}  // namespace korvel

#include "moc_season_award_panel.cpp"
