#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace korvel::standin {

// Nothing that a client sends is nested deeper than this; the game's deepest message is five deep.
inline constexpr int kDeepestClientJson = 16;

// JSON that a client wrote: discarded when it is malformed or nested deeper than `deepest`. The
// depth is measured on the text before anything is parsed, so that no deep value is ever built,
// copied or written out again, all of which recurse.
nlohmann::ordered_json ParseClientJson(std::string_view text, int deepest = kDeepestClientJson);

}  // namespace korvel::standin
