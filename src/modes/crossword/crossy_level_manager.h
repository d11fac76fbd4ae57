#pragma once

#include "board/board.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

// The crossword's board: the downloaded design played on the word board as a mode of it, with its
// grid of crossing words, its extra words, its hints and the end of the level.
class CrossyLevelManager : public Unique<CrossyLevelManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Builds and starts the level of CrossyManager's reply on the board.
  void CreateNewLevel();

  // The lessons of the crossword: the intro at its first level, and the first extra word.
  void IntroLearnCrossy();
  void CheckExWordCrossy();

  Event<bool /*is_duplicate*/> OnExWordFound;
  Event<> OnChestWordFound;
  bool IsCrossy = false;

 private:
  void OnCrossyExWordFound(bool is_duplicate);
};

}  // namespace korvel
