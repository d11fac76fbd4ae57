#pragma once

#include <optional>
#include <vector>

namespace korvel {

struct HintStruct {
  bool operator==(const HintStruct&) const = default;

  int TileRowId = 0;
  int TileId = 0;
};

// The tile to reveal next, given which tiles of each row still can be: the first letters from the
// top row down, then the second letters, and so on.
std::optional<HintStruct> FindHintTile(const std::vector<std::vector<bool>>& hintable);

}  // namespace korvel
