#pragma once

#include <QPointer>

#include "engine/scene/component.h"

namespace korvel {

// The crossword's place on the main menu. It plays through the main menu's own crossword button,
// so that the mode is entered the same way from either.
class MainMenuOstadRuvik : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void PlayOstadRuvikBtn();
  // The crossword keeps no leaderboard: nothing happens.
  Q_INVOKABLE void OnLeaderboardClick() {}

  QPointer<QQuickItem> MainMenuOrginal;

 private:
  void OnStart() override;
};

}  // namespace korvel
