#pragma once

// What the modes that play scored steps (the daily challenge, the campaign and the online rounds)
// share: the step board, the manager that feeds it, and the records of a day's steps and of a step
// left half done.
#include "modes/steps/challenge_level_manager.h"
#include "modes/steps/challenge_manager.h"
#include "modes/steps/step_clock.h"
#include "modes/steps/step_records.h"
#include "modes/steps/step_rules.h"
