/*
 * Opens the terms of service and the privacy policy, each at the address that Settings holds for
 * it.
 */
#include "shell/support/policy_menu.h"

#include "shell/intents/intent_manager.h"
#include "shell/startup/settings.h"

namespace korvel {

void PolicyMenu::TermOfServiceBtn() { IntentManager::OpenUrl(Settings::Get().TermsOfServiceUrl); }

void PolicyMenu::PrivacyPolicytBtn() { IntentManager::OpenUrl(Settings::Get().PrivacyPolicyUrl); }

}  // namespace korvel

#include "moc_policy_menu.cpp"
