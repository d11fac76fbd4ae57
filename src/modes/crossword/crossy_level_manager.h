#pragma once

#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

// The crossword's board. So far only what the word board listens to.
class CrossyLevelManager : public Unique<CrossyLevelManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The lessons of the crossword: the intro at its first level, and the first extra word.
  void IntroLearnCrossy();
  void CheckExWordCrossy();

  Event<bool /*is_duplicate*/> OnExWordFound;
  bool IsCrossy = false;

 private:
  void OnCrossyExWordFound(bool is_duplicate);
};

}  // namespace korvel
