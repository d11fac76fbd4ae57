/*
 * Shows the crossword tester when the curtain first opens, and only if the DeveloperScene setting
 * is exactly "CrossyTester"; the listener then removes itself, so later openings do nothing.
 */
#include "modes/devtools/dev_tools_manager.h"

#include "core/curtain/cloud_handler.h"
#include "core/settings/settings.h"
#include "modes/devtools/devtools.h"

namespace korvel {

void DevToolsManager::OnStart() {
  if (Settings::Get().DeveloperScene != "CrossyTester") return;
  CloudHandler::Instance->OnOpened.Add(this, [this] {
    CloudHandler::Instance->OnOpened.RemoveAll(this);
    ShowCrossyTester();
  });
}

}  // namespace korvel

#include "moc_dev_tools_manager.cpp"
