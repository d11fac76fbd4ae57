/*
 * Runs a spin from flick to exit as a state machine. CallWheel draws and keeps the reward at once,
 * OnFixedStep turns the wheel until it stops, and OnFrame times the pauses before the pay and what
 * follows it. After the first spin it may offer a video, whose callbacks either reset the wheel
 * for a second spin or leave. The popup stays locked from the flick until that reset or Exit, and
 * the drag area is off except while the wheel waits.
 */
#include "rewards/wheel/daily/wheel_rotate_manager.h"

#include "core/ads/video_ads.h"
#include "core/ads/video_ads_btn_handler.h"
#include "core/dialog/message_menu.h"
#include "core/sound/sound_manager.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/scene/transform.h"
#include "rewards/wheel/daily/daily_reward_ads_menu.h"
#include "rewards/wheel/daily/daily_reward_helper.h"
#include "rewards/wheel/daily/daily_reward_menu.h"
#include "rewards/wheel/daily/wheel_tuning.h"

namespace korvel {
namespace {

// Seconds. The wheel stands for 0.2 before the pay and 1.9 after it, so the offer or the exit
// comes about 2.1 after the stop.
constexpr double kBeforeReward = 0.2;
constexpr double kAfterReward = 1.9;
constexpr double kExitClipTime = 0.5;
// The spin button's flick: one of the faster ones, so that its turns are worth watching.
constexpr SpinSpeed kButtonSpeeds[] = {SpinSpeed::Ultra, SpinSpeed::High, SpinSpeed::Medium};

DailyRewardMenu& WheelMenu() { return DailyRewardMenu::Get(); }

// Callers pass Instance pointers, which may be null when that popup does not exist.
void CloseAtOnce(PopUpMenuBase* popup) {
  if (popup) popup->CloseMenu({}, /*force_close=*/true);
}

}  // namespace

QVariantList WheelRotateManager::RewardList() {
  QVariantList rewards;
  for (const int reward : wheel_tuning::kRewards) rewards.append(reward);
  return rewards;
}

bool WheelRotateManager::IsIdle() const {
  // Idle needs more than the state: during a drag, or the short pause after a weak one, the state
  // is still kIdle but the button must not spin. Masures is tested because QML may read the
  // property before it is set.
  return state_ == State::kIdle && Masures && Masures->EnableToRool && !Masures->Touch;
}

bool WheelRotateManager::TurnsRight() const {
  // A spin goes by the sign of its speed; at other times the direction of the last drag counts.
  if (state_ == State::kSpinning) return SpeedWheel >= 0;
  return Masures && Masures->TurnRight;
}

void WheelRotateManager::OnCreate() {
  SetAngle(wheel, rest_angle_);
  Masures->Attach(this, wheel);
}

void WheelRotateManager::OnEnable() {
  // The manager can be shown again after an exit, which leaves it in kDone. Without the reset the
  // wheel would take no flick.
  if (state_ == State::kDone) ResetWheel(/*is_first=*/true);
  if (state_ == State::kIdle) animatorWheel->Play("Idle");
  if (VideoAdsService* videos = VideoAds()) {
    videos->OnVideoSeenCallback.Add(this, &WheelRotateManager::OnVideoSeen);
    videos->OnRejectErr.Add(this, &WheelRotateManager::OnVideoRejected);
  }
}

void WheelRotateManager::OnDisable() {
  if (VideoAdsService* videos = VideoAds()) {
    videos->OnVideoSeenCallback.RemoveAll(this);
    videos->OnRejectErr.RemoveAll(this);
  }
}

// Sets the wait before the signal. States that wait for an event, not for time, leave it at 0.
void WheelRotateManager::SetState(State state, double seconds) {
  state_ = state;
  wait_left_ = seconds;
  emit changed();
}

void WheelRotateManager::CallWheel(const QString& speed_value, bool turning_right) {
  const std::optional<SpinSpeed> speed = SpinSpeedNamed(speed_value);
  // Leaves before anything is locked or kept, so a refused call changes neither the popup nor the
  // stored spin.
  if (!speed || state_ != State::kIdle) return;
  WheelMenu().SetLockCancelAndBack(true);
  turnRight = turning_right;
  spin_ = WheelSpin(Angle(wheel), *speed, turning_right);
  Speed = SpeedWheel = spin_.Speed();
  animatorWheel->Play("Spin");
  startRotate = true;
  ForgetTickedSector();
  SetState(State::kSpinning);
  // The spin turns in fixed steps, so its stop is known now: kept at once, it is what a kill
  // would leave to the next start, and no second flick can draw it again.
  WheelSpin ahead = spin_;
  while (ahead.IsTurning()) ahead.Advance(FixedStepTime());
  // `ahead` is a copy, so spin_ itself still stands at the start. Both take steps of the same
  // length, which is why the copy ends at the angle where the wheel will stop.
  reward_ = RewardAt(ahead.Angle());
  DailyRewardHelper::Instance->KeepSpin(reward_);
}

void WheelRotateManager::OnFixedStep() {
  if (state_ != State::kSpinning) return;
  spin_.Advance(FixedStepTime());
  // The angle is set before the check for the end, so the last step shows too and RewardGet reads
  // the final position.
  SetAngle(wheel, spin_.Angle());
  SpeedWheel = spin_.Speed();
  TickOnNewSector();
  if (!spin_.IsTurning()) {
    startRotate = false;
    SpeedWheel = 0;
    SetState(State::kStopped, kBeforeReward);
  }
}

void WheelRotateManager::OnSpinClick() {
  if (!IsIdle()) return;
  // A press during the spin would otherwise start a drag that fights with it. ResetWheel turns
  // dragging on again.
  Masures->SetEnableToRool(false);
  const int pick = Runtime::Get().RandomInt(0, static_cast<int>(std::size(kButtonSpeeds)));
  CallWheel(NameOf(kButtonSpeeds[pick]), /*turning_right=*/true);
}

void WheelRotateManager::OnFrame() {
  const double seconds = Runtime::Get().Clock().DeltaTime();
  switch (state_) {
    case State::kStopped:
      // Counts down by frame time, so at 60 frames a second the 0.2 seconds take about 12 frames.
      if ((wait_left_ -= seconds) <= 0) RewardGet();
      break;
    case State::kPaid:
      if ((wait_left_ -= seconds) > 0) break;
      // IsSecond keeps the offer to one: after the second spin the wheel leaves.
      if (!IsSecond && DailyRewardHelper::Instance->VideoAdsActive) {
        OfferSecondSpin();
      } else {
        Exit();
      }
      break;
    case State::kLeaving:
      if ((wait_left_ -= seconds) <= 0) Exit();
      break;
    default:
      break;
  }
}

void WheelRotateManager::TickOnNewSector() {
  const std::optional<int> sector = SectorAt(Angle(wheel));
  // An angle with no sector leaves the last one remembered: 3, none, 3 adds no tick, while 3,
  // none, 4 adds one.
  if (!sector || sector == ticked_sector_) return;
  ticked_sector_ = sector;
  emit changed();
  PlayEffect(SoundEnum::Wheel);
  PointerAnimator->Play("Tick");
}

// Pays what was kept at the flick, which is what the pointer shows.
void WheelRotateManager::RewardGet() {
  // Set ahead of SetState, whose signal makes QML read the sector. The amount does not depend on
  // it: that is reward_, drawn at the flick.
  reward_sector_ = SectorAt(Angle(wheel)).value_or(-1);
  RewardText->SetText('+' + QString::number(reward_));
  SetState(State::kPaid, kAfterReward);
  DailyRewardHelper::Instance->GiveReward(reward_, IsSecond);
  animatorWheel->Play("Reward");
  CoinParticle->Play();
  PlayEffect(SoundEnum::CoinReward);  // After the counter's own, which it would cut short.
}

void WheelRotateManager::OfferSecondSpin() {
  SetState(State::kOffer);
  DailyRewardAdsMenu& offer = DailyRewardAdsMenu::Get();
  offer.VideoAds->Init(/*is_active=*/true, /*limit=*/1, /*time_offset=*/1);
  offer.VideoAds->OnUnlockAds();
  // The offer stays open on OK because the state remains kOffer until the video is seen or
  // rejected.
  DailyRewardAdsMenu::InitAndShowMenu(Weak(this, &WheelRotateManager::OnOfferAnswer), {},
                                      /*close_on_ok=*/false);
}

void WheelRotateManager::OnOfferAnswer(bool watch) {
  DailyRewardAdsMenu& offer = DailyRewardAdsMenu::Get();
  if (watch) {
    // Locked so that the player cannot leave the offer while the video is pending; a callback then
    // closes it by force.
    offer.SetLockCancelAndBack(true);
    offer.VideoAds->OnVideoAdClick();
    return;
  }
  CloseAtOnce(&offer);
  animatorWheel->Play("FortuneWheelExit");
  // Gives the exit clip half a second, after which OnFrame calls Exit.
  SetState(State::kLeaving, kExitClipTime);
}

// Only the video that the offer asked for counts.
void WheelRotateManager::OnVideoSeen() {
  if (state_ != State::kOffer) return;
  CloseAtOnce(MessageMenu::Instance);
  CloseAtOnce(DailyRewardAdsMenu::Instance);
  ShowDialog({.message = LanguageManager::GetText(Texts::Gardoone),
              .on_close = Weak(this, [this] {
                // The lock has held since the first flick. Lifted here, it lets the player leave
                // without using the second spin.
                WheelMenu().SetLockCancelAndBack(false);
                IsSecond = true;
                ResetWheel(/*is_first=*/false);
              })});
}

void WheelRotateManager::OnVideoRejected() {
  if (state_ != State::kOffer) return;
  CloseAtOnce(MessageMenu::Instance);
  CloseAtOnce(DailyRewardAdsMenu::Instance);
  // No second spin comes of it, so the wheel leaves at once; Exit also lifts the lock.
  Exit();
}

void WheelRotateManager::ResetWheel(bool is_first) {
  IsSecond = !is_first;
  animatorWheel->Play("Idle");
  SetState(State::kIdle);
  // Comes after SetState, since it emits changed once more: at the first signal dragging is still
  // off and IsIdle false, at this one it can be true.
  Masures->SetEnableToRool(true);
}

void WheelRotateManager::OnExitClick() {
  // The button works only before a flick; later the states lead to the exit themselves.
  if (state_ == State::kIdle && !WheelMenu().LockCancelAndBack() && !WheelMenu().Tweening()) Exit();
}

void WheelRotateManager::Exit() {
  // The popup takes no answer while it grows or shrinks.
  if (WheelMenu().Tweening()) return SetState(State::kLeaving, FrameClock::kFrameTime);
  // kDone is what OnEnable looks for when the popup is next shown. The lock has to go before
  // OnBackPressed, as a locked popup cannot be left with the back key.
  SetState(State::kDone);
  WheelMenu().SetLockCancelAndBack(false);
  WheelMenu().OnBackPressed();
}

}  // namespace korvel

#include "moc_wheel_rotate_manager.cpp"
