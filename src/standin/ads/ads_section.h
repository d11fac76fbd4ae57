#pragma once

#include "standin/http/router.h"

namespace korvel::standin {

// The ads section of the start reply: every option, with the numbers the game is tuned with.
Json AdsSection();

}  // namespace korvel::standin
