#pragma once

#include <span>
#include <vector>

#include "board/letters/main_char.h"

namespace korvel {

// A hand that traces a word on the wheel, again and again. Its fingertip is the item's centre.
class LearnHand : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // `main_chars` are indices into the board's letters, in tracing order.
  void Show(std::span<const int> main_chars);
  // Stops every tween in the game that is not essential.
  void Close();
  QString TracedWord() const;

 private:
  Routine Trace();

  std::vector<QPointer<MainChar>> letters_;
};

}  // namespace korvel
