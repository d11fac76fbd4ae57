/*
 * Flies one bundle of coins to the counter. flying_ holds what the counter has yet to take, and
 * both endings, Land and Skip, empty it as they hand it over.
 */
#include "core/coins/coin_flight.h"

#include "core/coins/coins_ingame_panel.h"
#include "engine/animation/tween.h"
#include "engine/scene/transform.h"

namespace korvel {

void CoinFlight::Fly(const QQuickItem* from, int amount, const Path& path) {
  // Hands over a bundle still in flight before flying_ is overwritten, or its coins would never be
  // counted.
  Skip();
  flying_ = amount;
  CoinAmount->SetText('+' + QString::number(amount));
  setScale(path.start_scale);
  const QPointF start = WorldPosition(from);
  SetWorldPosition(this, start);
  SetActive(true);
  Tween::Scale(this, path.peak_scale, path.swell_time);
  Tween::Scale(this, path.end_scale, path.shrink_time).Delay(path.shrink_after);
  if (path.rise != 0) Tween::MoveWorld(this, start + QPointF(0, path.rise), path.rise_time);
  Tween::MoveWorld(this, WorldPosition(CoinsIngamePanel::Instance->CoinImg), path.flight_time)
      .Delay(path.depart_after)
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
  // Zeroed before the panel is deactivated, so a Skip from OnDisable finds nothing to add again.
  CoinsIngamePanel::Instance->AddCoin(std::exchange(flying_, 0));
  SetActive(false);
  OnLanded.Raise();
}

}  // namespace korvel

#include "moc_coin_flight.cpp"
