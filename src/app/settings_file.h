#pragma once

#include "core/settings/settings.h"

namespace korvel {

// Lays the JSON object in `path` over `settings`. Throws FatalError naming the file or the setting
// that is wrong, but never a setting's value, which may be a secret.
void OverlaySettingsFile(const QString& path, Settings& settings);

}  // namespace korvel
