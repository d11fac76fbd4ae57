#pragma once

namespace korvel {

// The crossword's home. Not built yet.
class KorvelPlusMainMenu {
 public:
  static void Show() {}
  static void AbandonGame() {}
  // The finish popup's way back: the return from a finished level.
  static void OnFinishLevelBack(int /*next_level_number*/, int /*new_words*/, int /*old_words*/,
                                int /*words_needed*/) {}
};

}  // namespace korvel
