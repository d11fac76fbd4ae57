#pragma once

namespace korvel {

// The first level not yet won.
struct Frontier {
  int season_id;  // The number of seasons once all are finished.
  int level_id;
};

// The profile's frontier, or the nearest one that the content has. The profile is left as it is.
Frontier CurrentFrontier();

}  // namespace korvel
