/*
 * Asks the push client at start whether its dependencies are there, and initializes the message
 * manager only then.
 */
#include "core/notifications/push_service_manager.h"

#include "platform/platform.h"

namespace korvel {

void PushServiceManager::OnStart() {
  Platform::Get().push->CheckDependencies(Weak(this, [this](bool available) {
    if (available) MessageManager->Initialize();
  }));
}

}  // namespace korvel

#include "moc_push_service_manager.cpp"
