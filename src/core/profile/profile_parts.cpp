#include "core/profile/profile_parts.h"

namespace korvel {

FeatureParts::FeatureParts() {
  for (const ProfilePartEntry& entry : ProfilePartTable()) parts_.push_back(entry.make());
}

FeatureParts::FeatureParts(const FeatureParts& other) { *this = other; }

FeatureParts& FeatureParts::operator=(const FeatureParts& other) {
  if (this == &other) return *this;
  parts_.clear();
  for (const auto& part : other.parts_) parts_.push_back(part->Clone());
  return *this;
}

FeatureParts::~FeatureParts() = default;

AnyProfilePart& FeatureParts::Find(std::type_index type) {
  const std::vector<ProfilePartEntry>& table = ProfilePartTable();
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].type == type) return *parts_.at(i);
  }
  qFatal("A part of the profile is missing from the table of parts");
}

void FeatureParts::StripForBackup() {
  ForEach(
      [](const ProfilePartEntry& entry, AnyProfilePart& part) { entry.strip_for_backup(part); });
}

void FeatureParts::AppendMembers(Value::Object& members) const {
  const std::vector<ProfilePartEntry>& table = ProfilePartTable();
  for (size_t i = 0; i < table.size(); ++i)
    members.emplace_back(table[i].member, parts_[i]->ToValue());
}

bool FeatureParts::ReadMembers(const Value& value) {
  bool ok = true;
  const std::vector<ProfilePartEntry>& table = ProfilePartTable();
  for (size_t i = 0; i < table.size(); ++i) {
    const Value* member = value.Find(QString::fromUtf8(table[i].member));
    if (member && !member->IsNull()) ok = parts_[i]->FromValue(*member) && ok;
  }
  return ok;
}

void FeatureParts::ForEach(
    const std::function<void(const ProfilePartEntry&, AnyProfilePart&)>& visit) {
  const std::vector<ProfilePartEntry>& table = ProfilePartTable();
  for (size_t i = 0; i < table.size(); ++i) visit(table[i], *parts_[i]);
}

}  // namespace korvel
