#pragma once

#include <functional>

#include "app/session.h"

namespace korvel {

// [--data-dir DIR] [--settings FILE], and [--seed N] where `takes_seed`. Throws FatalError.
SessionOptions ParseCommandLine(int argc, char** argv, bool takes_seed);

// Picks a platform that needs no display when there is none. Returns whether a window can be seen.
bool PrepareQt();

// Runs a program's body, and turns a failure into one line on standard error and an exit code.
int RunGuarded(const char* program, const std::function<int()>& body);

}  // namespace korvel
