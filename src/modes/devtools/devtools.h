#pragma once

namespace korvel {

// The developers' scenes, which no flow of the game opens: the DeveloperScene setting does.

// The crossword tester: any level of the crossword script's design lists, on the real board.
void ShowCrossyTester();

}  // namespace korvel
