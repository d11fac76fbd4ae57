#pragma once

#include <vector>

#include "core/messages/msg_class.h"
#include "engine/scene/component.h"
#include "engine/scene/unique.h"
#include "online/online_init_model.h"

namespace korvel {

// The online duel. So far only what the way into it needs, and its inbox.
class OnlineManager : public Unique<OnlineManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  bool IsOnlineUnlock() const;
  // Tells the player when there is no event to play in.
  bool CheckEventInfo() const;

  int UnlockSeasonId = 4;
  int UnlockLevelId = 4;
  OnlineInitModel OnlineInfo;
  std::vector<MsgClass> Messages;
};

}  // namespace korvel
