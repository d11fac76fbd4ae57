/*
 * Takes the first open tile of each row and keeps the leftmost of these.
 */
#include "board/level/hint_search.h"

#include <algorithm>

namespace korvel {

std::optional<HintStruct> FindHintTile(const std::vector<std::vector<bool>>& hintable) {
  std::optional<HintStruct> best;
  for (int row = 0; row < std::ssize(hintable); ++row) {
    const auto first = std::find(hintable[row].begin(), hintable[row].end(), true);
    const int tile = static_cast<int>(first - hintable[row].begin());
    // The strict comparison leaves ties to the upper row: first open tiles 1, 0, 0 pick the second
    // row.
    if (first != hintable[row].end() && (!best || tile < best->TileId)) best = {row, tile};
  }
  return best;
}

}  // namespace korvel
