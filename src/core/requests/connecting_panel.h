#pragma once

#include "core/chrome/loading_panel.h"
#include "core/text/language_manager.h"

namespace korvel {

// The loading panel while the player waits for a server. Any Hide of that panel ends it.
inline void ShowConnectingPanel() {
  LoadingPanel::Instance->Show(LanguageManager::GetText(Texts::Connecting));
}

}  // namespace korvel
