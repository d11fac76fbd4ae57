/*
 * Remembers the last letter entered and turns MainChar's enter and exit calls into board events,
 * dropping those that come outside a word.
 */
#include "board/letters/pointer_helper.h"

#include "board/level/level_manager.h"
#include "engine/scene/transform.h"

namespace korvel {

void PointerHelper::OnStart() {
  Board().OnCreatingWordStart.Add(this, &PointerHelper::OnCreatingWordStart);
  Board().OnCreatingWordFinish.Add(this, &PointerHelper::OnCreatingWordFinished);
  Board().OnCreatingWord.Add(this, &PointerHelper::UpdatePointHelperPosition);
}

void PointerHelper::OnEnterMainChar(MainChar* main_char) {
  if (!last_main_char_) return;
  // Stored before the event goes out, so that a later exit names this letter even if it was not
  // added to the word.
  last_main_char_ = main_char;
  Board().OnSelectChar.Raise(main_char);
}

void PointerHelper::OnExitMainChar() {
  if (last_main_char_) Board().OnExitChar.Raise(last_main_char_);
}

void PointerHelper::UpdatePointHelperPosition(QPointF world) { SetWorldPosition(this, world); }

}  // namespace korvel

#include "moc_pointer_helper.cpp"
