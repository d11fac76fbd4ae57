/*
 * Hands out a writable reference to the gift flag, which Runtime holds and which starts false.
 */
#include "shell/upgrade/version_controller.h"

#include "engine/core/runtime.h"

namespace korvel {
namespace {

struct UpgradeState {
  bool ignore_gift = false;
};

}  // namespace

bool& VersionController::IgnoreGift() { return Runtime::State<UpgradeState>().ignore_gift; }

}  // namespace korvel
