#pragma once

#include "core/coins/coin_flight.h"
#include "core/menus/menu.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/particles.h"
#include "engine/widgets/picture.h"
#include "rewards/shop/shop.h"

namespace korvel {

// A season's award. It is paid when the season's last level is won, and presented afterwards in two
// stages: the chest with its coins, then the points and the hat.
class SeasonAwardPanel : public SimpleMenu<SeasonAwardPanel> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::ClipPlayer* seasonAwardAnimator MEMBER SeasonAwardAnimator REQUIRED)
  Q_PROPERTY(korvel::CoinFlight* coinGetParticle MEMBER CoinGetParticle REQUIRED)
  Q_PROPERTY(QQuickItem* coinGetBasePos MEMBER CoinGetBasePos REQUIRED)
  Q_PROPERTY(korvel::Particles* coinParticle MEMBER CoinParticle REQUIRED)
  Q_PROPERTY(korvel::Label* coinAmount MEMBER CoinAmount REQUIRED)
  Q_PROPERTY(korvel::Particles* scoreParticle MEMBER ScoreParticle REQUIRED)
  Q_PROPERTY(korvel::Label* scoreAmount MEMBER ScoreAmount REQUIRED)
  Q_PROPERTY(korvel::Picture* hatSprite MEMBER HatSprite REQUIRED)
  Q_PROPERTY(QQuickItem* confirmBtn MEMBER ConfirmBtn REQUIRED)
  Q_PROPERTY(QQuickItem* shareBtn MEMBER ShareBtn REQUIRED)

 public:
  // Pays for the selected season. The profile has moved on to the next one, in a transaction that
  // the caller still holds.
  void OnSeasonFinish();
  void AwardSeasonInitial();

  Q_INVOKABLE void ContinueHandelBtn();
  Q_INVOKABLE void ShareBtnClick();
  void OnBackPressed() override {}

  // From the clips.
  Q_INVOKABLE void ChestSound();
  Q_INVOKABLE void CoinGetFromChest();
  Q_INVOKABLE void ParticleScore() { ScoreParticle->Play(); }
  Q_INVOKABLE void HatChangeSprite();

  ClipPlayer* SeasonAwardAnimator = nullptr;
  CoinFlight* CoinGetParticle = nullptr;
  QQuickItem* CoinGetBasePos = nullptr;
  Particles* CoinParticle = nullptr;
  Label* CoinAmount = nullptr;
  Particles* ScoreParticle = nullptr;
  Label* ScoreAmount = nullptr;
  Picture* HatSprite = nullptr;
  QQuickItem* ConfirmBtn = nullptr;
  QQuickItem* ShareBtn = nullptr;

  bool Continue = false;  // In the chest stage.
  int goldGetFromSeason = 0;
  int PointGetFromSeason = 0;
  int lastscore = 0;
  PointClass currentpointdata;
  std::optional<PointClass> NewPointData;  // When the season raised the player's level.

 private:
  void SetData(int coin_season, int point_season);
  void ShowHat();
  Routine IncreaseScore(int score, qint64 last_score);
  void ShowButtons(bool show);
  void FinishShowAward();
};

}  // namespace korvel
