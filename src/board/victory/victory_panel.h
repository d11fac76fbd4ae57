#pragma once

#include "core/ads/video_ads_btn_handler.h"
#include "core/coins/coin_flight.h"
#include "core/menus/page_popup.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/particles.h"

namespace korvel {

// Covers the board when a main level is won. The level's coins are in the wallet already: this
// only brings the counter up to date.
class VictoryPanel : public PagePopup {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::CoinFlight* coinGetParticle MEMBER CoinGetParticle REQUIRED)
  Q_PROPERTY(QQuickItem* coinGetBasePos MEMBER CoinGetBasePos REQUIRED)
  Q_PROPERTY(korvel::Label* coinAmount MEMBER CoinAmount REQUIRED)
  Q_PROPERTY(korvel::Label* levelText MEMBER levelText REQUIRED)
  Q_PROPERTY(korvel::Particles* winParticle MEMBER winParticle REQUIRED)
  Q_PROPERTY(QQuickItem* rewardAssetForLatestLevelWin MEMBER RewardAssetForLatestLevelWin REQUIRED)
  Q_PROPERTY(QQuickItem* repeatVictory MEMBER RepeatVictory REQUIRED)
  Q_PROPERTY(korvel::VideoAdsBtnHandler* videoAds MEMBER VideoAds REQUIRED)
  Q_PROPERTY(korvel::ClipPlayer* victoryAnimator MEMBER VictoryAnimator REQUIRED)

 public:
  void PopupVictory();
  bool IsLastLevel() const;

  Q_INVOKABLE void CoinGetReward();  // From the clips.
  Q_INVOKABLE void BackFinishBtn();
  Q_INVOKABLE void OnVideoAdsClick();

  CoinFlight* CoinGetParticle = nullptr;
  QQuickItem* CoinGetBasePos = nullptr;
  Label* CoinAmount = nullptr;
  Label* levelText = nullptr;
  Particles* winParticle = nullptr;
  QQuickItem* RewardAssetForLatestLevelWin = nullptr;
  QQuickItem* RepeatVictory = nullptr;
  VideoAdsBtnHandler* VideoAds = nullptr;
  ClipPlayer* VictoryAnimator = nullptr;
  bool AdsRunning = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void AnimationFinishLevel();
  void OnVideoSeen();
  void PrepareBack();

  int coins_to_show_ = 0;  // Until they take flight.
};

}  // namespace korvel
