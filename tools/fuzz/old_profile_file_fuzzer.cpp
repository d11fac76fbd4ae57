#include "fuzz/harness.h"
#include "shell/legacy/old_profile_reader.h"
#include "shell/profile/profile.h"

namespace korvel {

void Fuzz(const QByteArray& input) {
  Profile profile;
  if (!ReadProfileFile(input, profile)) RequireSavable(profile);
}

}  // namespace korvel
