/*
 * Declares the popup whose items come from QML through required properties and whose clicks and
 * clip events come back as invokable methods. After Show(), PopUpShopMenu() has to run before the
 * popup reacts to a claim or an exit.
 */
#pragma once

#include "core/coins/coin_flight.h"
#include "core/menus/menu.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/particles.h"
#include "engine/widgets/progress_bar.h"

namespace korvel {

// The jar's popup: how full it is, and the claim of its coins.
class ExtraWordMenu : public SimpleMenu<ExtraWordMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Label* counterLabel MEMBER CounterLabel REQUIRED)
  Q_PROPERTY(QQuickItem* claimBtn MEMBER ClaimBtn REQUIRED)
  Q_PROPERTY(korvel::ProgressBar* sliderShow MEMBER sliderShow REQUIRED)
  Q_PROPERTY(korvel::ClipPlayer* ghandon MEMBER Ghandon REQUIRED)
  Q_PROPERTY(korvel::Particles* claimParticle MEMBER ClaimParticle REQUIRED)
  Q_PROPERTY(korvel::ClipPlayer* extraAnimator MEMBER ExtraAnimator REQUIRED)
  Q_PROPERTY(korvel::CoinFlight* coinGetParticle MEMBER CoinGetParticle REQUIRED)
  Q_PROPERTY(QQuickItem* coinGetBasePos MEMBER CoinGetBasePos REQUIRED)
  Q_PROPERTY(QQuickItem* extraPos MEMBER ExtraPos REQUIRED)

 public:
  // Goes through the same lock as the exit button, so the back key is ignored while a claim plays.
  void OnBackPressed() override { ExitExtra(); }

  void PopUpShopMenu();  // After Show().
  Q_INVOKABLE void ClaimBtnClick();
  // Flies the amount that ClaimBtnClick() stored, so it must come after that call.
  Q_INVOKABLE void CoinGetReward();  // From the claim's clip.
  Q_INVOKABLE void ExitExtra();

  Label* CounterLabel = nullptr;
  QQuickItem* ClaimBtn = nullptr;
  ProgressBar* sliderShow = nullptr;
  ClipPlayer* Ghandon = nullptr;
  Particles* ClaimParticle = nullptr;
  ClipPlayer* ExtraAnimator = nullptr;
  CoinFlight* CoinGetParticle = nullptr;
  QQuickItem* CoinGetBasePos = nullptr;
  QQuickItem* ExtraPos = nullptr;

 private:
  void Prepare();
  void ShowFill();
  Routine ExitAfterClaimEnable();

  // False until the popup opens, and again during a claim or an exit.
  bool enable_exit_ = false;
  // Kept because the jar may already be on its next step when the coins fly.
  int claimed_coins_ = 0;
};

}  // namespace korvel
