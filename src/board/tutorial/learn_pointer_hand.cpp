/*
 * Darkens the screen around one control and keeps a hand bobbing beside it until Close stops that
 * tween by its id.
 */
#include "board/tutorial/learn_pointer_hand.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/scene/transform.h"

namespace korvel {
namespace {

constexpr int kBobbingId = 1;

}  // namespace

void LearnPointerHand::Show(const QQuickItem* target, const Pointing& pointing) {
  SetActive(true);
  SetSpotlight(mapRectFromItem(target, target->boundingRect()));
  SetAngle(Hand, pointing.rotation);

  const QPointF aim = WorldPosition(target) + QPointF(pointing.target_x_offset, 0);
  const double to = pointing.dest_offset;
  // The start distance takes the sign of `dest_offset`: with -1 there, both ends of the bob lie
  // above the target.
  const double from = std::copysign(pointing.start_offset / kCanvasUnitsPerWorldUnit, to);
  SetWorldPosition(Hand, aim - QPointF(0, from));
  Tween::MoveWorld(Hand, aim - QPointF(0, to), pointing.duration).Yoyo().Id(kBobbingId);
}

void LearnPointerHand::Close() {
  Tween::KillId(kBobbingId);
  SetActive(false);
}

void LearnPointerHand::ShowBlackScreen(bool active) {
  SetSpotlight({});
  // Show does not make the hand visible again, so a call with true needs one with false before the
  // next Show.
  Hand->setVisible(!active);
  SetActive(active);
}

void LearnPointerHand::SetSpotlight(QRectF area) {
  spotlight_ = area;
  emit spotlightChanged();
}

}  // namespace korvel

#include "moc_learn_pointer_hand.cpp"
