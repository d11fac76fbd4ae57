/*
 * Joins the table of parts to PartSet: Kinds takes the kinds out of the rows, and ForEachEntry
 * pairs each part with its row again by index.
 */
#include "core/profile/profile_parts.h"

namespace korvel {

const std::vector<PartKind>& ProfilePartKinds::Kinds() {
  // Built once, in row order, which ForEachEntry relies on when it indexes the table.
  static const std::vector<PartKind> kinds = [] {
    std::vector<PartKind> listed;
    for (const ProfilePartEntry& entry : ProfilePartTable()) listed.push_back(entry.kind);
    return listed;
  }();
  return kinds;
}

void FeatureParts::StripForBackup() {
  ForEachEntry([](const ProfilePartEntry& entry, AnyPart& part) { entry.strip_for_backup(part); });
}

void FeatureParts::ForEachEntry(
    const std::function<void(const ProfilePartEntry&, AnyPart&)>& visit) {
  ForEach([&](size_t index, AnyPart& part) { visit(ProfilePartTable()[index], part); });
}

}  // namespace korvel
