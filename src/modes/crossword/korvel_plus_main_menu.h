#pragma once

namespace korvel {

// The crossword's home. Not built yet.
class KorvelPlusMainMenu {
 public:
  static void Show() {}
  static void AbandonGame() {}
};

}  // namespace korvel
