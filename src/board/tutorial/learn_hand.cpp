/*
 * Shows how a word is swiped by moving a hand over the wheel's letters. Show resolves the indices
 * and starts an endless routine that fades in on the first letter, visits the others in order and
 * fades out.
 */
#include "board/tutorial/learn_hand.h"

#include "board/level/level_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/transform.h"

namespace korvel {
namespace {

constexpr double kStepTime = 1;

}  // namespace

void LearnHand::Show(std::span<const int> main_chars) {
  const auto& wheel = Board().Letters();
  letters_.clear();
  for (const int index : main_chars) {
    // Indices past the end of the wheel are skipped, and if none remain the hand does not start.
    if (index < std::ssize(wheel)) letters_.emplace_back(wheel[index]);
  }
  if (letters_.empty()) return;
  SetActive(true);
  Start(Trace());
}

void LearnHand::Close() {
  Tween::KillAll();
  setOpacity(0);
  SetActive(false);
}

QString LearnHand::TracedWord() const {
  QString word;
  for (const MainChar* letter : letters_) word += letter->Value;
  return word;
}

Routine LearnHand::Trace() {
  while (true) {
    SetWorldPosition(this, WorldPosition(letters_.front()));
    Tween::Fade(this, 1, kStepTime);
    // Tweens do not hold up the routine, so each is followed by a wait of its own length. Three
    // letters take 1 + 2 + 1 = 4 seconds a round.
    co_await Seconds(kStepTime);
    for (std::size_t next = 1; next < letters_.size(); ++next) {
      Tween::MoveWorld(this, WorldPosition(letters_[next]), kStepTime);
      co_await Seconds(kStepTime);
    }
    Tween::Fade(this, 0, kStepTime);
    co_await Seconds(kStepTime);
  }
}

}  // namespace korvel

#include "moc_learn_hand.cpp"
