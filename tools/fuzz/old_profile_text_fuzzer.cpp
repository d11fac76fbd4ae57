#include "fuzz/harness.h"
#include "shell/legacy/old_profile_reader.h"
#include "shell/profile/profile.h"

namespace korvel {

void Fuzz(const QByteArray& input) {
  // As base64 too, or hardly any input would get as far as the JSON.
  for (const QByteArray& text : {input, input.toBase64()}) {
    Profile profile;
    if (!ReadProfileText(QString::fromUtf8(text), profile)) RequireSavable(profile);
  }
}

}  // namespace korvel
