/*
 * Animates the parent item's scale or position when the component is enabled. TweenerBtn pops in,
 * pulses, or does both in turn, and TweenerCampaignBtn slides to its resting place.
 * NotificationPulseTweener first waits for the item's other tweens to end, so that two animations
 * do not drive one scale.
 */
#include "core/kit/button_tweeners.h"

#include "engine/scene/transform.h"

namespace korvel {
namespace {

constexpr int kPopInId = 1;
constexpr double kPopInScale = 1.1;
constexpr double kPopInTime = 0.6;

constexpr int kPulseId = 20;
constexpr double kPulseDelayAfterPopIn = 0.1;
constexpr double kPulsePause = 0.9;
constexpr double kPulseTime = 0.5;

constexpr double kRiseHeight = 175;
constexpr double kRiseTime = 2;

}  // namespace

void TweenerBtn::OnEnable() {
  Tween::KillId(kPulseId);
  Tween::KillTarget(parentItem());
  parentItem()->setScale(Loop ? 1 : 0);
  Start(Loop ? Pulse(StartAndLoop ? kPulseDelayAfterPopIn : DelayForStartAnim) : PopIn());
}

Routine TweenerBtn::PopIn() {
  co_await Seconds(DelayForStartAnim);
  // Essential: stopped half way, the button would stay too small to press.
  Tween::Scale(parentItem(), kPopInScale, kPopInTime).Ease(OutBack()).Id(kPopInId).Essential();
  // Starts alongside the 0.6 s pop-in, not after it: the 0.1 s delay and the 0.9 s pause put the
  // first beat at about 1.0 s, when the pop-in is over.
  if (StartAndLoop) Start(Pulse(kPulseDelayAfterPopIn));
}

Routine TweenerBtn::Pulse(double delay) {
  co_await Seconds(delay);
  QQuickItem* button = parentItem();
  Tween::Sequence(button)
      .Pause(kPulsePause)
      .Append(Tween::Scale(button, LoopScale, kPulseTime).Ease(OutBack()))
      .Append(Tween::Scale(button, 1, kPulseTime).Ease(InBack()))
      .Id(kPulseId)
      .Loop();
}

// Read once, before OnEnable() first moves the button; read there, a position half way up could be
// taken for the resting one.
void TweenerCampaignBtn::OnCreate() { rest_y_ = LocalPosition(parentItem()).y(); }

void TweenerCampaignBtn::OnEnable() {
  Tween::KillTarget(parentItem());
  SetLocalPosition(parentItem(), {0, rest_y_ - kRiseHeight});
  Tween::Move(parentItem(), {0, rest_y_}, kRiseTime)
      .Ease(QEasingCurve::OutExpo)
      .Delay(DelayForStartAnim);
}

void NotificationPulseTweener::SetNotificationPulse(bool active) {
  pulse_requested_ = active;
  active ? StartPulse() : StopPulse();
}

void NotificationPulseTweener::OnEnable() { Start(WaitForEntrance()); }

void NotificationPulseTweener::OnDisable() {
  entrance_finished_ = false;
  StopPulse();
}

Routine NotificationPulseTweener::WaitForEntrance() {
  co_await NextFrame();
  const auto* entrance = parentItem()->findChild<TweenerBtn*>({}, Qt::FindDirectChildrenOnly);
  if (entrance && entrance->IsActive()) {
    // entrance_finished_ stays false here, so a later SetNotificationPulse(true) starts nothing
    // either.
    if (entrance->Loop || entrance->StartAndLoop) co_return;  // Two pulses would fight.
    co_await Seconds(entrance->DelayForStartAnim);
  }
  co_await Until([this] { return !Tween::IsTweening(parentItem()); });
  entrance_finished_ = true;
  StartPulse();
}

void NotificationPulseTweener::StartPulse() {
  // Called both on request and after the entrance, in either order; the pulse starts once both
  // have happened, and a running one is not doubled.
  if (!pulse_requested_ || !entrance_finished_ || pulse_.IsActive()) return;
  QQuickItem* item = parentItem();
  // Not always 1: a pop-in ends at 1.1, and the default pulse then peaks at 1.1 * 1.3 = 1.43.
  rest_scale_ = item->scale();
  pulse_ = Tween::Sequence(item)
               .Pause(PulseInterval)
               .Append(Tween::Scale(item, rest_scale_ * PulseScale, PulseDuration).Ease(OutBack()))
               .Append(Tween::Scale(item, rest_scale_, PulseDuration).Ease(QEasingCurve::InOutSine))
               .Loop();
}

void NotificationPulseTweener::StopPulse() {
  if (!pulse_.IsActive()) return;
  pulse_.Kill();
  // A pulse killed in mid-beat would otherwise leave the item enlarged.
  parentItem()->setScale(rest_scale_);
}

}  // namespace korvel

#include "moc_button_tweeners.cpp"
