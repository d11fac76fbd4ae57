#include "core/profile/legacy/old_profile_reader.h"
#include "core/profile/profile.h"
#include "fuzz/harness.h"

namespace korvel {

void Fuzz(const QByteArray& input) {
  // As base64 too, or hardly any input would get as far as the JSON.
  for (const QByteArray& text : {input, input.toBase64()}) {
    Profile profile;
    if (!ReadProfileText(QString::fromUtf8(text), profile)) RequireSavable(profile);
  }
}

}  // namespace korvel
