#pragma once

#include "engine/scene/unique.h"

namespace korvel {

// Opens the developer's scene that the settings name, once the first screen is up.
class DevToolsManager : public Unique<DevToolsManager> {
  Q_OBJECT
  QML_ELEMENT

 private:
  void OnStart() override;
};

}  // namespace korvel
