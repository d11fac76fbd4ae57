#pragma once

#include <optional>

#include "board/board.h"
#include "modes/steps/step_records.h"
#include "modes/steps/step_rules.h"

namespace korvel {

// What feeds the step board: a mode's day of steps, its points, and what the mode does when one of
// its steps ends or is left. The daily challenge and the campaign derive from it.
class ChallengeManager {
 public:
  virtual ~ChallengeManager() = default;

  // After a step, or from the calendar: the next step, or the mode's home when the day is done.
  virtual void CheckForStartNewStep() {}
  // The mode's part of a step's end, inside the transaction that saves the step: its prize and
  // stars. `step_id` is the step just finished.
  virtual void OnStepFinished(int /*step_id*/, int /*step_count*/) {}
  // The player leaves a step by the board's leave-level popup.
  virtual void LeaveStep() = 0;
  // The back key during a step; false leaves it to the board's popup.
  virtual bool OnStepBackPressed() { return false; }
  // How the board looks during the mode's steps; none for the step board's own look.
  virtual std::optional<BoardLook> StepLook() const { return std::nullopt; }
  // The board has hidden, for whatever reason: the mode drops what it added to the step.
  virtual void OnStepBoardHidden() {}

  PointsTable Points = DefaultPoints();
  int CurStepId = 0;
  DailyChallangeDataModel TodayChallange;
};

}  // namespace korvel
