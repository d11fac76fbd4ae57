/*
 * Leaves keeping the Platform to Runtime::State and returns a reference to it.
 */
#include "platform/platform.h"

#include "engine/core/runtime.h"

namespace korvel {

Platform& Platform::Get() { return Runtime::State<Platform>(); }

}  // namespace korvel
