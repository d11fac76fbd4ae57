/*
 * When the reader returns a false value, the profile it filled must survive saving.
 */
#include "core/profile/legacy/old_profile_reader.h"
#include "core/profile/profile.h"
#include "fuzz/harness.h"

namespace korvel {

void Fuzz(const QByteArray& input) {
  Profile profile;
  if (!ReadProfileFile(input, profile)) RequireSavable(profile);
}

}  // namespace korvel
