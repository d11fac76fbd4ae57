/*
 * Passes the request on to the tester's own menu class.
 */
#include "modes/devtools/devtools.h"

#include "modes/devtools/crossy_tester.h"

namespace korvel {

void ShowCrossyTester() { CrossyTester::Show(); }

}  // namespace korvel
