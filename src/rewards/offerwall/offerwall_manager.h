#pragma once

#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

// The offer wall. Not built yet: it never has a mission.
class OfferwallManager : public Unique<OfferwallManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr const char* kOfferWallActiveCheckKey = "disOffer";

  void StartService() {}
  void DismissMissionNotification() {
    HasMissionNotification = false;
    OnMissionsChanged.Raise();
  }

  Event<> OnMissionsChanged;
  bool HasMissionNotification = false;
};

}  // namespace korvel
