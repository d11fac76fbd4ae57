#pragma once

#include "engine/scene/unique.h"

namespace korvel {

// Carries the start from the loaded profile to the main menu: the first start's account questions,
// the upgrade of an older profile, then the main menu. It also gives the core and the features the
// services of the hub.
class GameStarter : public Unique<GameStarter> {
  Q_OBJECT
  QML_ELEMENT

 public:
  GameStarter();

  void StartGame();
  void OnCheckVersionFinish();

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace korvel
