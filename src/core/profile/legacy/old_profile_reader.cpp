/*
 * Decodes either old form into a Value, then hands it to Adopt, which alone changes the caller's
 * profile.
 */
#include "core/profile/legacy/old_profile_reader.h"

#include "core/profile/legacy/nrbf/nrbf.h"
#include "core/profile/profile.h"
#include "engine/data/crypto.h"

namespace korvel {
namespace {

ReadFailure Adopt(const Value& saved, Profile& profile) {
  // Filled apart from the caller's profile, so a failed conversion leaves that untouched.
  Profile read;
  if (!FromValue(saved, read, OnMismatch::kKeepDefault)) return "the root is not a profile";
  profile = std::move(read);
  return {};
}

}  // namespace

ReadFailure ReadProfileFile(const QByteArray& bytes, Profile& profile) {
  try {
    const NrbfDocument document = ReadNrbf(bytes);
    // A root of another class is swapped for an empty Value, so its members are never read into a
    // profile.
    return Adopt(document.root_class == Profile::kRecordName ? document.root : Value(), profile);
  } catch (const NrbfError& error) {
    return error.what();
  }
}

ReadFailure ReadProfileText(const QString& base64, Profile& profile) {
  const auto json = FromBase64(base64);
  if (!json) return "the text is not base64";
  const std::optional<Value> saved = ParseJson(*json);
  return saved ? Adopt(*saved, profile) : "the text is not JSON";
}

}  // namespace korvel
