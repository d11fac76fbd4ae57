#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace korvel {

// A panel's rewarded-video button. Videos are not built yet: it never shows the button.
class VideoAdsBtnHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* videoAdsBt MEMBER VideoAdsBt REQUIRED)

 public:
  void Init(bool /*is_active*/, int /*limit*/, int /*time_offset*/) {}
  void OnUnlockAds() {}
  // Asks for a video of its placement.
  void OnVideoAdClick() {}

  // The video was watched to its end, or it could not be shown: either way the panel goes on.
  Event<> OnVideoSeen;
  Event<> OnRejected;

  QQuickItem* VideoAdsBt = nullptr;  // Visible while a video is offered.
};

}  // namespace korvel
