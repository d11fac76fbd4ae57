#pragma once

#include <QObject>
#include <QPointer>
#include <span>

#include "board/tiles/tile.h"
#include "engine/scene/routine.h"

namespace korvel {

class LearnManager;

// Has the player form the words that a lesson asks for, one at a time. While it lives, it decides
// what a found word does: a new one out of turn is dropped, to be found again later.
class WordExercise : public QObject {
 public:
  explicit WordExercise(LearnManager& learn);
  ~WordExercise() override;

  // Frees the letters and traces `letters` until that word is formed, then locks them again.
  Wait Ask(int word_id, std::span<const int> letters);

 private:
  void ShowHand();
  void OnWordFound(int word_id, const TileRow& tiles, bool is_duplicate);

  QPointer<LearnManager> learn_;
  int word_id_ = 0;
  std::span<const int> letters_;
  bool formed_ = false;
};

}  // namespace korvel
