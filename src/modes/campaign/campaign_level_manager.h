#pragma once

#include <QPointer>

#include "core/profile/safe_int.h"
#include "core/time/timer_handler.h"
#include "engine/scene/component.h"
#include "engine/scene/unique.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "modes/campaign/campaign_models.h"
#include "modes/steps/steps.h"

namespace korvel {

class CampaignManager;

// What a campaign step adds to the board: its clock, which pulses in the last seconds, the bar of
// the words found against the step's, and its own hint button with the hints left and their price.
class CampaignStepView : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Label* hintCount MEMBER HintCount REQUIRED)
  Q_PROPERTY(korvel::Label* hintPrice MEMBER HintPrice REQUIRED)
  Q_PROPERTY(korvel::ProgressBar* pointBar MEMBER PointBar REQUIRED)
  Q_PROPERTY(korvel::Label* pointBarLabel MEMBER PointBarLabel REQUIRED)
  Q_PROPERTY(QQuickItem* clockIcon MEMBER ClockIcon REQUIRED)
  Q_PROPERTY(QQuickItem* clockAlarm MEMBER ClockAlarm REQUIRED)
  Q_PROPERTY(korvel::Label* clockLabel MEMBER ClockLabel REQUIRED)
  Q_PROPERTY(korvel::TimerHandler* timerHandler MEMBER StepTimer REQUIRED)

 public:
  void ShowPoints(int found, int total);
  void ShowHints(int left, int price);
  void ShowTime();
  void StartPulse();
  void StopPulse();
  int Pulses() const { return pulses_; }

  Q_INVOKABLE void OnHintClick();

  Label* HintCount = nullptr;
  Label* HintPrice = nullptr;
  ProgressBar* PointBar = nullptr;
  Label* PointBarLabel = nullptr;
  QQuickItem* ClockIcon = nullptr;
  QQuickItem* ClockAlarm = nullptr;
  Label* ClockLabel = nullptr;
  TimerHandler* StepTimer = nullptr;

 private:
  void OnDisable() override { StopPulse(); }

  int pulses_ = 0;
};

// Drives a campaign step on the step board: the step's clock, its limited and priced hints, the
// bar of words found, and its end when every word is found, the clock runs out or the player
// leaves; the campaign then sends the words for scoring.
class CampaignLevelManager : public Unique<CampaignLevelManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr int kPulseSeconds = 10;

  void StartCurStep(CampaignManager& manager, DCStepClass step, const CampStepInfoModel& settings);
  void OnBackPressed();
  void OnHint();
  void ClearCampaign();
  bool IsPlaying() const { return playing_; }
  CampaignStepView* View() const { return view_; }

 private:
  void OnWordCounted();
  void OnHintSuccess();
  void OnStepTimerFinish();
  void OnStepFinish();
  void OnStepScoreSend(int result, int score);
  void TweenUIClockTimer();
  void UpdatePointUI();

  QPointer<CampaignStepView> view_;
  CampStepInfoModel settings_;
  SafeInt CurrentHintCount;
  bool StopTweenTimer = false;
  bool playing_ = false;
};

}  // namespace korvel
