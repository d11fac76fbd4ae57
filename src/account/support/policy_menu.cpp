/*
 * Opens the terms and the privacy policy at the addresses held in Settings, and leaves the menu
 * open.
 */
#include "account/support/policy_menu.h"

#include "core/intents/intent_manager.h"
#include "core/settings/settings.h"

namespace korvel {

void PolicyMenu::TermOfServiceBtn() { IntentManager::OpenUrl(Settings::Get().TermsOfServiceUrl); }

void PolicyMenu::PrivacyPolicytBtn() { IntentManager::OpenUrl(Settings::Get().PrivacyPolicyUrl); }

}  // namespace korvel

#include "moc_policy_menu.cpp"
