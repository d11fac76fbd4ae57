#pragma once

#include "engine/scene/component.h"

namespace korvel {

// A panel's rewarded-video button. Not built yet: it never shows the button.
class VideoAdsBtnHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* videoAdsBt MEMBER VideoAdsBt REQUIRED)

 public:
  QQuickItem* VideoAdsBt = nullptr;  // Visible while a video is offered.
};

}  // namespace korvel
