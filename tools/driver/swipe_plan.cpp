/*
 * Turns a word into the points a finger visits on the open wheel: each character takes a letter of
 * its own, and the wheel's middle goes between two letters. Anything in the way ends the plan at
 * once, with an empty path and the reason in its error.
 */
#include "driver/swipe_plan.h"
#include "board/letters/main_char.h"

#include "board/letters/wheel_layout.h"
#include "board/level/design_rules.h"
#include "board/level/level_manager.h"
#include "driver/finger.h"

namespace korvel {
namespace {

SwipePlan Refusal(const QString& why) { return {.path = {}, .error = why}; }

}  // namespace

SwipePlan PlanSwipe(const QString& word) {
  if (!LevelManager::Instance || !Board().IsActive()) return Refusal("no board is open");
  if (word.isEmpty()) return Refusal("swipe needs a word");
  const QQuickItem* wheel = Board().MainCharBoard;
  const QPointF middle = wheel->mapToScene(wheel->boundingRect().center() +
                                           QPointF(kWheelCentre.x(), -kWheelCentre.y()));
  SwipePlan plan;
  // Shrinks as letters are taken, so a word with a doubled letter needs two of it on the wheel.
  std::vector<MainChar*> unused = Board().Letters();
  for (const QChar value : WordCharReplacer(word)) {
    const auto letter = std::ranges::find(unused, QString(value), &MainChar::Value);
    if (letter == unused.end()) return Refusal("the wheel cannot form " + word);
    const std::optional<QPointF> point = ReachablePoint(*letter);
    if (!point || (*letter)->IsFlying()) return Refusal("the letters cannot be touched now");
    // Three letters make five points: the middle never comes first or last.
    if (!plan.path.empty()) plan.path << middle;
    plan.path << *point;
    unused.erase(letter);
  }
  return plan;
}

}  // namespace korvel
