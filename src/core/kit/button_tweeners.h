#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

// Each of these is declared inside the item that it animates.
namespace korvel {

// Pops its button in whenever the button is shown and, if asked, pulses it.
class TweenerBtn : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool loop MEMBER Loop)
  Q_PROPERTY(bool startAndLoop MEMBER StartAndLoop)
  Q_PROPERTY(double delayForStartAnim MEMBER DelayForStartAnim)
  Q_PROPERTY(double loopScale MEMBER LoopScale)

 public:
  bool Loop = false;  // The pulse alone.
  bool StartAndLoop = false;
  double DelayForStartAnim = 0;
  double LoopScale = 1.3;

 private:
  void OnEnable() override;
  Routine PopIn();
  Routine Pulse(double delay);
};

// Makes the campaign button rise into place.
class TweenerCampaignBtn : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double delayForStartAnim MEMBER DelayForStartAnim)

 public:
  double DelayForStartAnim = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;

  double rest_y_ = 0;
};

// Pulses its item every few seconds while there is something new behind it.
class NotificationPulseTweener : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double pulseInterval MEMBER PulseInterval)
  Q_PROPERTY(double pulseScale MEMBER PulseScale)
  Q_PROPERTY(double pulseDuration MEMBER PulseDuration)

 public:
  void SetNotificationPulse(bool active);

  double PulseInterval = 3;
  double PulseScale = 1.3;
  double PulseDuration = 0.4;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine WaitForEntrance();
  void StartPulse();
  void StopPulse();

  Tween pulse_;
  double rest_scale_ = 1;
  bool pulse_requested_ = false;
  bool entrance_finished_ = false;
};

}  // namespace korvel
