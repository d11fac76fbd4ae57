/*
 * Turns the mouse grab of the pressed letter into word events for the whole board. The press
 * starts the word, moves are hit-tested against the unlocked letters, and release or loss of the
 * grab ends it once.
 */
#include "board/letters/main_char.h"

#include "board/letters/pointer_helper.h"
#include "board/level/level_manager.h"
#include "engine/scene/transform.h"

namespace korvel {
namespace {

// Of its width. Small enough that a straight stroke between two letters misses the one between.
constexpr double kTouchRadius = 0.44;

MainChar* LetterAt(QPointF in_window) {
  for (MainChar* letter : Board().Letters()) {
    if (!letter->IsLocked() && letter->contains(letter->mapFromScene(in_window))) return letter;
  }
  return nullptr;
}

}  // namespace

void MainChar::SetHeld(bool held) {
  if (std::exchange(held_, held) != held) emit heldChanged();
}

bool MainChar::contains(const QPointF& point) const {
  // A circle rather than the item's rectangle: a letter 100 wide is touched within 44 of its
  // centre.
  return QLineF(boundingRect().center(), point).length() <= kTouchRadius * width();
}

Tween& MainChar::FlyTo(QPointF place, double seconds) {
  flight_.Kill();
  flight_ = Tween::Move(this, place, seconds).Essential();
  return flight_;
}

void MainChar::TurnTo(double degrees, double seconds) {
  turn_.Kill();
  turn_ = Tween::Rotate(this, degrees, seconds);
}

void MainChar::mousePressEvent(QMouseEvent*) {
  if (std::exchange(pressed_, true)) return;
  under_finger_ = this;
  Board().OnCreatingWordStart.Raise(this);
}

void MainChar::mouseMoveEvent(QMouseEvent* event) {
  MainChar* now = LetterAt(event->scenePosition());
  if (const MainChar* before = std::exchange(under_finger_, now); before != now) {
    // Exit goes first, because PointerHelper reports the letter it stored last and the enter call
    // replaces that.
    if (before) PointerHelper::Manager->OnExitMainChar();
    if (now) PointerHelper::Manager->OnEnterMainChar(now);
  }
  Board().OnCreatingWord.Raise(WindowToWorld(event->scenePosition()));
}

// Release and ungrab both lead here, and clearing pressed_ lets only the first of them raise the
// finish event.
void MainChar::OnPointerUp() {
  // A board that closes under the finger has no word to check.
  if (std::exchange(pressed_, false) && IsActive()) Board().OnCreatingWordFinish.Raise();
}

}  // namespace korvel

#include "moc_main_char.cpp"
