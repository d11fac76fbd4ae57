/*
 * Shows the win, brings the coin counter up to date and hands control back to the map.
 * PopupVictory sets coins_to_show_, which is then claimed either by CoinGetReward, when the clip
 * calls it, or by BackFinishBtn; both empty it as they take it, so no amount is counted twice. A
 * video that was seen or rejected leads to the same way out as the back button.
 */
#include "board/victory/victory_panel.h"

#include "board/level/level_manager.h"
#include "board/map/map_handler.h"
#include "board/view/ingame_animation_and_ui_controller.h"
#include "core/coins/coins_ingame_panel.h"
#include "core/game/game_manager.h"
#include "core/sound/sound_manager.h"

namespace korvel {
namespace {

constexpr CoinFlight::Path kCoinPath{.peak_scale = 1.2, .end_scale = 0.5, .flight_time = 1.8};

int SelectedLevelCoins() {
  const GameManager& game = *GameManager::Instance;
  return game.SelectedSeasonDb.Levels[game.SelectedLevelId].Coin;
}

}  // namespace

void VictoryPanel::OnEnable() {
  PagePopup::OnEnable();
  if (VideoAdsService* videos = korvel::VideoAds()) {
    videos->OnVideoSeenCallback.Add(this, &VictoryPanel::OnVideoSeen);
    videos->OnRejectErr.Add(this, &VictoryPanel::OnVideoSeen);
  }
}

void VictoryPanel::OnDisable() {
  PagePopup::OnDisable();
  if (VideoAdsService* videos = korvel::VideoAds()) {
    // Matches the Add calls in OnEnable; without it each showing would add the handlers again.
    videos->OnVideoSeenCallback.RemoveAll(this);
    videos->OnRejectErr.RemoveAll(this);
  }
  AdsRunning = false;
}

bool VictoryPanel::IsLastLevel() const { return MapHandler::Get().IsLastLevel(); }

void VictoryPanel::PopupVictory() {
  SetActive(true);
  CoinAmount->SetText('+' + QString::number(SelectedLevelCoins()));
  // Before the last level this stays 0, so no coins fly and the way out adds 0.
  coins_to_show_ = IsLastLevel() ? SelectedLevelCoins() : 0;
  VictoryAnimator->Play(VideoAds->VideoAdsBt->isVisible() ? "VictoryPanelWithAd"
                                                          : "VictoryPanelNoAd");
  AnimationFinishLevel();
}

void VictoryPanel::AnimationFinishLevel() {
  levelText->SetText(Board().AnimationAnduiHandler->ThisLevelAmount);
  winParticle->Play();
  PlayEffect(SoundEnum::FinishLevel);
  RewardAssetForLatestLevelWin->setVisible(IsLastLevel());
  RepeatVictory->setVisible(!IsLastLevel());
}

void VictoryPanel::CoinGetReward() {
  if (coins_to_show_ == 0) return;
  CoinGetParticle->Fly(CoinGetBasePos, std::exchange(coins_to_show_, 0), kCoinPath);
}

void VictoryPanel::BackFinishBtn() {
  if (AdsRunning) return;
  CoinGetParticle->Skip();
  // With 50 coins still waiting, this adds 50 at once and a late clip call finds 0. If they have
  // already taken flight, 0 is added here.
  CoinsIngamePanel::Instance->QuicklyAdd(std::exchange(coins_to_show_, 0));
  PrepareBack();
}

// A press before the configuration has come only fetches it: no video runs, so the panel does not
// wait for one.
void VictoryPanel::OnVideoAdsClick() {
  if (VideoAds->IsActive) AdsRunning = true;
  VideoAds->OnVideoAdClick();
}

void VictoryPanel::OnVideoSeen() {
  // Cleared first, because BackFinishBtn returns while it is set.
  AdsRunning = false;
  BackFinishBtn();
}

void VictoryPanel::PrepareBack() {
  MapHandler::Show();
  MapHandler::Get().wingame = true;
  MapHandler::Get().InGameBack();
  SetActive(false);
}

}  // namespace korvel

#include "moc_victory_panel.cpp"
