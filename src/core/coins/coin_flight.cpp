#include "core/coins/coin_flight.h"

#include "core/coins/coins_ingame_panel.h"
#include "engine/animation/tween.h"
#include "engine/scene/transform.h"

namespace korvel {
namespace {

constexpr double kSwellTime = 0.7;

}  // namespace

void CoinFlight::Fly(const QQuickItem* from, int amount, const Path& path) {
  Skip();
  flying_ = amount;
  CoinAmount->SetText('+' + QString::number(amount));
  setScale(path.start_scale);
  SetWorldPosition(this, WorldPosition(from));
  SetActive(true);
  Tween::Scale(this, path.peak_scale, kSwellTime);
  Tween::Scale(this, path.end_scale, path.shrink_time).Delay(path.shrink_after);
  Tween::MoveWorld(this, WorldPosition(CoinsIngamePanel::Instance->CoinImg), path.flight_time)
      .Ease(QEasingCurve::InExpo)
      .Essential()
      .OnComplete(this, &CoinFlight::Land);
}

void CoinFlight::Skip() {
  Tween::KillTarget(this);
  if (flying_ != 0) CoinsIngamePanel::Instance->QuicklyAdd(std::exchange(flying_, 0));
  SetActive(false);
}

void CoinFlight::Land() {
  CoinsIngamePanel::Instance->AddCoin(std::exchange(flying_, 0));
  SetActive(false);
}

}  // namespace korvel

#include "moc_coin_flight.cpp"
