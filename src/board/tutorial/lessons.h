#pragma once

#include "engine/scene/routine.h"

// Each lesson begins with the controls locked, and ends by giving them back. It is dropped at any
// of its waits if the board closes.
namespace korvel {

class LearnManager;

// Expects a level whose two words are formed by the letters 0, 2 and 0, 1, 2, in one column.
Routine FirstWordsLesson(LearnManager& learn);
Routine HintLesson(LearnManager& learn);
Routine ExtraWordsLesson(LearnManager& learn);
Routine ShopLesson(LearnManager& learn);
Routine ShuffleLesson(LearnManager& learn);
Routine JarLesson(LearnManager& learn);

}  // namespace korvel
