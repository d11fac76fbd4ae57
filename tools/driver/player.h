#pragma once

#include <functional>

#include "driver/driver.h"

namespace korvel {

// Someone who knows the game and every answer, and plays it with the driver's finger. Each step
// waits for what it needs and dismisses the dialogs that get in its way. One that gets nowhere
// throws std::runtime_error, telling what is on the screen.
class Player {
 public:
  explicit Player(Driver& driver) : driver_(driver) {}

  // From the entrance, the main menu, the map or the level select to the first level not yet won.
  void OpenCurrentLevel();
  // The same way, up to the level select with that level's button ready to be pressed.
  void OpenLevelSelect();
  // Does what the running lesson asks, if there is one. The first lesson wins its level, and the
  // jar's leaves the jar open.
  void GetThroughLesson();
  void Form(const QString& word);
  void BuyHint();
  void ClaimJar();  // Which must be full.
  // Up to the victory panel.
  void WinLevel();
  // Back to the map, through the season's award if that was its last level.
  void LeaveVictory();

  void PlayCurrentLevel();  // Opens, wins and leaves it.

 private:
  // Tries `act` a few times a second.
  void Until(const QString& goal, const std::function<bool()>& reached,
             const std::function<void()>& act = {});
  bool TapAny(const QStringList& buttons);  // The first of them that can be pressed.
  bool Sees(const QString& button) const;
  static QStringList WayToCurrentLevel();  // The buttons on it, the last step first.
  void FormNextAnswer();
  void GetThroughAward();

  Driver& driver_;
};

}  // namespace korvel
