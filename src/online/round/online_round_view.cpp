/*
 * Puts the round's figures into the widgets of its view and runs the clock's pulse. The round
 * pushes values in; a hint click goes the other way, to the round, which decides whether it is
 * granted.
 */
#include "online/round/online_round_view.h"

#include "core/sound/sound_manager.h"
#include "core/time/countdown_text.h"
#include "engine/animation/tween.h"
#include "online/round/online_level_manager_new.h"

namespace korvel {
namespace {

const QColor kAtLimit(255, 0, 0);

}  // namespace

void OnlineRoundView::OnCreate() {
  // Read before ShowHints can turn the count red, so the template's colour can be put back.
  HintCountDefaultColor = HintCount->property("color").value<QColor>();
}

void OnlineRoundView::ShowPoints(int found, int total) {
  PointBarLabel->SetText(QString("%1/%2").arg(found).arg(total));
  PointBar->SetProgress(found, total);
}

void OnlineRoundView::ShowHints(int left, int price, bool at_limit) {
  HintCount->SetText(QString::number(left));
  HintCount->SetColor(at_limit ? kAtLimit : HintCountDefaultColor);
  HintPrice->SetText(QString::number(price));
}

void OnlineRoundView::ShowTime() {
  ClockLabel->SetText(CountdownText(TimerMode::TwoPart, RoundTimer->LabelInfo()));
}

void OnlineRoundView::StartPulse() {
  // A second start must not leave two pulses running.
  StopPulse();
  Start(PulseClock(ClockIcon, ClockAlarm, &pulses_));
}

void OnlineRoundView::StopPulse() {
  StopRoutines();
  // The routine may be cut off midway, so the icons are reset separately.
  StopClockPulse(ClockIcon, ClockAlarm);
}

void OnlineRoundView::OnHintClick() {
  if (OnlineLevelManagerNew* round = OnlineLevelManagerNew::Instance) round->OnHintClick();
}

}  // namespace korvel

#include "moc_online_round_view.cpp"
