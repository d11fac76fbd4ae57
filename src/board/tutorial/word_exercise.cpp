/*
 * Runs one asked-for word at a time by taking the place of the board's two usual found-word
 * handlers. The constructor removes them and adds its own, Ask sets the wanted word and opens the
 * letters, and OnWordFound ends the wait or shows the hand again. The destructor puts the two
 * back.
 */
#include "board/tutorial/word_exercise.h"

#include "board/level/level_manager.h"
#include "board/tutorial/learn_manager.h"
#include "board/view/ingame_animation_and_ui_controller.h"

namespace korvel {
namespace {

using View = IngameAnimationAndUiController;

View& BoardView() { return *Board().AnimationAnduiHandler; }

}  // namespace

WordExercise::WordExercise(LearnManager& learn) : learn_(&learn) {
  Board().OnWordFound.Remove(&Board(), &LevelManager::OnWordFoundIns);
  Board().OnWordFound.Remove(&BoardView(), &View::OnWordFound);
  Board().OnWordFound.Add(this, &WordExercise::OnWordFound);
  Board().OnWordNotFound.Add(this, &WordExercise::ShowHand);
  Board().OnCreatingWordStart.Add(this, [this](auto) { learn_->HandDrawer->Close(); });
}

WordExercise::~WordExercise() {
  if (!learn_) return;  // Gone with the scene.
  // A closed board has given up this handler itself.
  if (Board().IsActive()) Board().OnWordFound.Add(&Board(), &LevelManager::OnWordFoundIns);
  Board().OnWordFound.Add(&BoardView(), &View::OnWordFound);
}

Wait WordExercise::Ask(int word_id, std::span<const int> letters) {
  word_id_ = word_id;
  // A view, not a copy: ShowHand reads it again after each miss, so the caller's array must
  // outlive the wait.
  letters_ = letters;
  formed_ = false;
  const auto& wheel = Board().Letters();
  learn_->LearnArea->OpenOver({wheel.begin(), wheel.end()});
  Board().LockBoard(false);
  ShowHand();
  return Until([this] { return formed_; });
}

void WordExercise::ShowHand() { learn_->HandDrawer->Show(letters_); }

void WordExercise::OnWordFound(int word_id, const TileRow& tiles, bool is_duplicate) {
  formed_ = word_id == word_id_;
  formed_ ? Board().LockBoard(true) : ShowHand();
  // With word 0 asked, a new word 1 is forgotten here, while a duplicate goes on to both handlers
  // below.
  if (!formed_ && !is_duplicate) return Board().Forget(word_id);
  Board().OnWordFoundIns(word_id, tiles, is_duplicate);
  BoardView().OnWordFound(word_id, tiles, is_duplicate);
}

}  // namespace korvel
