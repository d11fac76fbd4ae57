/*
 * Get hands out the Settings that the runtime holds, for reading only.
 */
#include "core/settings/settings.h"

#include "engine/core/runtime.h"

namespace korvel {

const Settings& Settings::Get() { return Runtime::State<Settings>(); }

}  // namespace korvel
