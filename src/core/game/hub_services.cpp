/*
 * Fetches HubServices from the Runtime's state instead of holding it here.
 */
#include "core/game/hub_services.h"

#include "engine/core/runtime.h"

namespace korvel {

HubServices& Hub() { return Runtime::State<HubServices>(); }

}  // namespace korvel
