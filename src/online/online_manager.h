#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "shell/messages/msg_class.h"

namespace korvel {

// The online duel. So far only the rule that opens it, and its inbox.
class OnlineManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  bool IsOnlineUnlock() const;

  int UnlockSeasonId = 4;
  int UnlockLevelId = 4;
  std::vector<MsgClass> Messages;
};

}  // namespace korvel
