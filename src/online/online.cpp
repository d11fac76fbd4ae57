/*
 * Forwards to the manager and the lobby; IsOnlineUnlocked and AddToOnlineInbox need
 * OnlineManager::Instance to be set already.
 */
#include "online/online.h"

#include "online/lobby/online_entry.h"
#include "online/online_manager.h"

namespace korvel {

bool IsOnlineUnlocked() { return OnlineManager::Instance->IsOnlineUnlock(); }

bool EnterOnline() { return OnlineEntry::Begin(); }

void AddToOnlineInbox(const MsgClass& message) {
  OnlineManager::Instance->Messages.push_back(message);
}

}  // namespace korvel
