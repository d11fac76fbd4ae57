/*
 * Disables the top bar while the popup is enabled, and does nothing when there is no top bar.
 */
#include "core/menus/page_popup.h"

#include "core/chrome/top_bar_handler.h"

namespace korvel {

void PagePopup::OnEnable() {
  if (TopBarHandler::Instance) TopBarHandler::Instance->DisableTopBar(true);
}

void PagePopup::OnDisable() {
  if (TopBarHandler::Instance) TopBarHandler::Instance->DisableTopBar(false);
}

}  // namespace korvel

#include "moc_page_popup.cpp"
