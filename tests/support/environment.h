#pragma once

#include <QtGlobal>

namespace korvel {

// For seeded tests, whose short form runs in the suite and whose long form is asked for by hand.
inline int FromEnvironment(const char* name, int otherwise) {
  return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

}  // namespace korvel
