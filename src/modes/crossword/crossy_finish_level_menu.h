#pragma once

namespace korvel {

// The popup after a crossword level: what the level counted, and the way back to the home.
// clang-format off
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
class CrossyFinishLevelMenu { public: static void ShowAfterLevel(int in_level_words, int previous_progress, int extra_words) {} };
#pragma GCC diagnostic pop
// clang-format on

}  // namespace korvel
