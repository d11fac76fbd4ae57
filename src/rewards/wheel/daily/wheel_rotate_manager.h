#pragma once

#include <QVariantList>
#include <optional>

#include "engine/animation/clip_player.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particles.h"
#include "rewards/wheel/daily/masure_system.h"
#include "rewards/wheel/daily/wheel_rules.h"

namespace korvel {

// The wheel of fortune in its popup: spins it, stops it, pays the sector under the pointer, offers
// a second spin for a video when that is allowed, and leaves.
class WheelRotateManager : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* wheel MEMBER wheel REQUIRED)
  Q_PROPERTY(korvel::MasureSystem* masures MEMBER Masures REQUIRED)
  // Plays "Spin", "Reward", "FortuneWheelExit" and "Idle".
  Q_PROPERTY(korvel::ClipPlayer* animatorWheel MEMBER animatorWheel REQUIRED)
  // Plays "Tick" as a sector passes the pointer.
  Q_PROPERTY(korvel::ClipPlayer* pointerAnimator MEMBER PointerAnimator REQUIRED)
  Q_PROPERTY(korvel::Label* rewardText MEMBER RewardText REQUIRED)
  Q_PROPERTY(korvel::Particles* coinParticle MEMBER CoinParticle REQUIRED)
  // Where the wheel stands when the popup is first made.
  Q_PROPERTY(double restAngle MEMBER rest_angle_)
  Q_PROPERTY(QVariantList rewardList READ RewardList CONSTANT)
  // The wheel waits for a flick or the spin button.
  Q_PROPERTY(bool idle READ IsIdle NOTIFY changed)
  Q_PROPERTY(int reward READ Reward NOTIFY changed)
  // The sector that paid it, 0 to 9, or -1.
  Q_PROPERTY(int rewardSector READ RewardSector NOTIFY changed)
  // Which way the wheel goes past the pointer.
  Q_PROPERTY(bool turnsRight READ TurnsRight NOTIFY changed)

 public:
  enum class State { kIdle, kSpinning, kStopped, kPaid, kOffer, kLeaving, kDone };

  // `speed_value` names a speed: "Ultra", "High", "Medium", "Slow" or "VerySlow".
  void CallWheel(const QString& speed_value, bool turning_right);
  Q_INVOKABLE void OnExitClick();
  // Spins the wheel as a good flick would.
  Q_INVOKABLE void OnSpinClick();
  // For the second spin.
  void ResetWheel(bool is_first);

  // A tick for each sector that comes under the pointer.
  void TickOnNewSector();
  void ForgetTickedSector() { ticked_sector_.reset(); }
  void Changed() { emit changed(); }

  State GetState() const { return state_; }
  bool IsIdle() const;
  int Reward() const { return reward_; }  // The last spin's, from the moment it is flicked.
  int RewardSector() const { return reward_sector_; }
  bool TurnsRight() const;
  static QVariantList RewardList();

  QQuickItem* wheel = nullptr;
  MasureSystem* Masures = nullptr;
  ClipPlayer* animatorWheel = nullptr;
  ClipPlayer* PointerAnimator = nullptr;
  Label* RewardText = nullptr;
  Particles* CoinParticle = nullptr;
  bool turnRight = true;
  double Speed = 0;       // Signed, as it started.
  double SpeedWheel = 0;  // Signed, now.
  bool startRotate = false;
  bool IsSecond = false;

 signals:
  void changed();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnFixedStep() override;

  void SetState(State state, double seconds = 0);
  void RewardGet();
  void OfferSecondSpin();
  void OnOfferAnswer(bool watch);
  void OnVideoSeen();
  void OnVideoRejected();
  void Exit();

  WheelSpin spin_;
  State state_ = State::kIdle;
  double wait_left_ = 0;  // In the states that wait for what follows.
  std::optional<int> ticked_sector_;
  double rest_angle_ = 0;
  int reward_ = 0;
  int reward_sector_ = -1;
};

}  // namespace korvel
