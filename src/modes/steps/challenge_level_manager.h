#pragma once

#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

// The step board of the challenge modes. So far only what the word board listens to.
class ChallengeLevelManager : public Unique<ChallengeLevelManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  Event<int /*step_id*/, bool /*is_last_step*/> OnDCstepFinish;
  Event<> OnDcMinLength;
  bool DcIsActive = false;
};

}  // namespace korvel
