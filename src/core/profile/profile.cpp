/*
 * Holds the run's one profile in Runtime's state as an optional: CurrentProfile fills it on first
 * use, while FindCurrentProfile only looks, so that a diagnostic creates no profile.
 */
#include "core/profile/profile.h"

#include <optional>

#include "engine/core/runtime.h"

namespace korvel {
namespace {

std::optional<Profile>& RunProfile() { return Runtime::State<std::optional<Profile>>(); }

}  // namespace

Profile::Profile() : ProfileVersion(Runtime::Get().AppVersion()) {}

Profile& CurrentProfile() {
  std::optional<Profile>& profile = RunProfile();
  return profile ? *profile : profile.emplace();
}

const Profile* FindCurrentProfile() {
  const std::optional<Profile>& profile = RunProfile();
  return profile ? &*profile : nullptr;
}

}  // namespace korvel
