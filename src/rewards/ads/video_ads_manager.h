#pragma once

#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

struct AdsInfoClass;

// Rewarded videos. Not built yet: none is ever offered.
class VideoAdsManager : public Unique<VideoAdsManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Init(const AdsInfoClass& /*info*/) {}

  Event<> OnVideoSeenCallback;
  Event<> OnRejectErr;
};

}  // namespace korvel
