#pragma once

#include <optional>

#include "board/tutorial/learn_hand.h"
#include "board/tutorial/learn_message.h"
#include "board/tutorial/learn_pointer_hand.h"
#include "board/tutorial/lesson_overlay.h"
#include "core/text/language_manager.h"
#include "engine/scene/unique.h"
#include "engine/widgets/button.h"

namespace korvel {

// Decides when a lesson is due, and holds the board's controls while it runs. The lessons
// themselves are the routines of lessons.h.
class LearnManager : public Unique<LearnManager> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::LessonOverlay* learnArea MEMBER LearnArea REQUIRED)
  Q_PROPERTY(korvel::LearnMessage* message MEMBER Message REQUIRED)
  Q_PROPERTY(korvel::LearnHand* handDrawer MEMBER HandDrawer REQUIRED)
  Q_PROPERTY(korvel::LearnPointerHand* handPointer MEMBER HandPointer REQUIRED)
  Q_PROPERTY(korvel::Button* shopBtn MEMBER ShopBtn REQUIRED)

 public:
  static constexpr int LearnCount = 5;  // Of level lessons. Their ids count from 0.

  // The board's buttons that lessons point at, given by the board when it is made.
  void UseBoard(Button* hint, Button* shuffle, Button* jar);

  // Starts that level's lesson, if it has one that is not learned.
  void Check(int season_id, int level_id);
  // Arms the lesson that comes when the jar is first full.
  void CheckExWordTut();
  bool IsTeaching() const { return LearnArea->IsActive(); }

  // The steps that lessons are made of. Each wait is over when the player has done their part.
  Wait Say(int font_size, Texts text, std::optional<Texts> next = {});
  Wait AskToPress(Button* button, const LearnPointerHand::Pointing& pointing);
  // Saves the running lesson as learned and gives the controls back.
  void OnFinish();

  LessonOverlay* LearnArea = nullptr;
  LearnMessage* Message = nullptr;
  LearnHand* HandDrawer = nullptr;
  LearnPointerHand* HandPointer = nullptr;
  Button* HintBtn = nullptr;
  Button* ShuffleBtn = nullptr;
  Button* ExtraWordBtn = nullptr;
  Button* ShopBtn = nullptr;

 private:
  void Begin(std::optional<int> learn_id, Routine lesson);
  void End();
  void LockControls(bool is_lock);
  void OnExWordFound(bool is_duplicate);

  std::optional<int> current_learn_id_;  // None for the jar lesson.
};

}  // namespace korvel
