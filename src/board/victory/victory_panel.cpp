#include "board/victory/victory_panel.h"

#include "board/coins/coins_ingame_panel.h"
#include "board/map/map_handler.h"
#include "board/view/ingame_animation_and_ui_controller.h"
#include "rewards/ads/video_ads_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/startup/game_manager.h"
#include "shell/startup/linker.h"

namespace korvel {
namespace {

constexpr CoinFlight::Path kCoinPath{.peak_scale = 1.2, .end_scale = 0.5, .flight_time = 1.8};

int SelectedLevelCoins() {
  const GameManager& game = *Linker::Link->GameMg;
  return game.SelectedSeasonDb.Levels[game.SelectedLevelId].Coin;
}

}  // namespace

void VictoryPanel::OnEnable() {
  Linker::Link->VideoAdsHandler->OnVideoSeenCallback.Add(this, &VictoryPanel::OnVideoSeen);
  Linker::Link->VideoAdsHandler->OnRejectErr.Add(this, &VictoryPanel::OnVideoSeen);
}

void VictoryPanel::OnDisable() {
  Linker::Link->VideoAdsHandler->OnVideoSeenCallback.RemoveAll(this);
  Linker::Link->VideoAdsHandler->OnRejectErr.RemoveAll(this);
  AdsRunning = false;
}

bool VictoryPanel::IsLastLevel() const { return MapHandler::Instance->IsLastLevel(); }

void VictoryPanel::PopupVictory() {
  SetActive(true);
  CoinAmount->SetText('+' + QString::number(SelectedLevelCoins()));
  coins_to_show_ = IsLastLevel() ? SelectedLevelCoins() : 0;
  VictoryAnimator->Play(VideoAds->VideoAdsBt->isVisible() ? "VictoryPanelWithAd"
                                                          : "VictoryPanelNoAd");
  AnimationFinishLevel();
}

void VictoryPanel::AnimationFinishLevel() {
  levelText->SetText(Linker::Link->InGameAnimCtrl->ThisLevelAmount);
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
  Linker::Link->Coin->QuicklyAdd(std::exchange(coins_to_show_, 0));
  PrepareBack();
}

void VictoryPanel::OnVideoSeen() {
  AdsRunning = false;
  BackFinishBtn();
}

void VictoryPanel::PrepareBack() {
  MapHandler::Show();
  MapHandler::Instance->wingame = true;
  MapHandler::Instance->InGameBack();
  SetActive(false);
}

}  // namespace korvel

#include "moc_victory_panel.cpp"
