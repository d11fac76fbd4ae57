#pragma once

#include "shell/chrome/loading_panel.h"
#include "shell/startup/linker.h"
#include "shell/text/language_manager.h"

namespace korvel {

// The loading panel while the player waits for a server. Any Hide of that panel ends it.
inline void ShowConnectingPanel() {
  Linker::Link->LoadPanel->Show(LanguageManager::GetText(Texts::Connecting));
}

}  // namespace korvel
