#pragma once

#include "standin/http/router.h"

namespace korvel::standin {

// Designs of the game's own levels, of every size: their letters, first order and real words.
const Json& StepPool();

}  // namespace korvel::standin
