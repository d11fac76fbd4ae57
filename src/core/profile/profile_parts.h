#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/profile/storage_manager.h"
#include "engine/data/record.h"

namespace korvel {

// How a part's text is stored. The type of the part decides what that text is.
enum class SlotForm { kPlain, kBase64, kEnciphered };

// Where one piece of the profile is saved.
struct SavedSlot {
  const char* key;
  SlotForm form = SlotForm::kPlain;
  const char* report_as = nullptr;  // For the parts whose loss gets a report of its own.
};

// The store's side of a slot, for the parts whose types only their features know.
void WriteSlotText(const SavedSlot& slot, const QString& text);
QString ReadSlotText(const SavedSlot& slot);  // Empty when it is not in the slot's form.
void ReportUnreadableSlot(const SavedSlot& slot, const QString& text);  // If it asks for that.

// A part of the profile that a feature owns, held without the profile knowing its type.
class AnyProfilePart {
 public:
  virtual ~AnyProfilePart() = default;
  virtual std::unique_ptr<AnyProfilePart> Clone() const = 0;
  virtual Value ToValue() const = 0;
  virtual bool FromValue(const Value& value) = 0;
};

template <Record T>
class ProfilePart final : public AnyProfilePart {
 public:
  std::unique_ptr<AnyProfilePart> Clone() const override {
    return std::make_unique<ProfilePart>(*this);
  }
  Value ToValue() const override { return korvel::ToValue(value); }
  bool FromValue(const Value& from) override {
    T read{};
    if (!korvel::FromValue(from, read)) return false;
    value = std::move(read);
    return true;
  }

  T value;
};

// One row of the table of parts: a feature's record, the member that it is in backups, and the
// slots that it is saved in, each a piece of the record.
struct ProfilePartEntry {
  std::type_index type;
  const char* member;
  std::function<std::unique_ptr<AnyProfilePart>()> make;
  struct Piece {
    SavedSlot slot;
    std::function<void(const AnyProfilePart&)> save;
    std::function<void(AnyProfilePart&)>
        load;  // Leaves the part as it is when the slot is damaged.
  };
  std::vector<Piece> pieces;
  // Takes out of a copy what a backup must not carry.
  std::function<void(AnyProfilePart&)> strip_for_backup;
};

// The field of T that `piece` picks, saved in `slot`.
template <Record T, class Pick>
ProfilePartEntry::Piece SavedPiece(SavedSlot slot, Pick piece) {
  using Field = std::decay_t<decltype(piece(std::declval<T&>()))>;
  return {
      .slot = slot,
      .save =
          [slot, piece](const AnyProfilePart& part) {
            T& record = const_cast<T&>(static_cast<const ProfilePart<T>&>(part).value);
            WriteSlotText(slot, ToJson(piece(record)));
          },
      .load =
          [slot, piece](AnyProfilePart& part) {
            const QString text = ReadSlotText(slot);
            if (std::optional<Field> saved = StorageManager::FromJson<Field>(text)) {
              piece(static_cast<ProfilePart<T>&>(part).value) = std::move(*saved);
            } else {
              ReportUnreadableSlot(slot, text);
            }
          },
  };
}

// The record T, saved whole in `slot`.
template <Record T>
ProfilePartEntry::Piece SavedWhole(SavedSlot slot) {
  return SavedPiece<T>(slot, [](T& record) -> T& { return record; });
}

template <Record T>
ProfilePartEntry PartOf(const char* member, std::vector<ProfilePartEntry::Piece> pieces,
                        std::function<void(T&)> strip_for_backup = {}) {
  return {
      .type = typeid(T),
      .member = member,
      .make = [] { return std::make_unique<ProfilePart<T>>(); },
      .pieces = std::move(pieces),
      .strip_for_backup =
          [strip = std::move(strip_for_backup)](AnyProfilePart& part) {
            if (strip) strip(static_cast<ProfilePart<T>&>(part).value);
          },
  };
}

// The table, in the order of the parts in backups. The layer that gathers the features lists it.
const std::vector<ProfilePartEntry>& ProfilePartTable();

// The features' parts of one profile.
class FeatureParts {
 public:
  FeatureParts();
  FeatureParts(const FeatureParts& other);
  FeatureParts& operator=(const FeatureParts& other);
  FeatureParts(FeatureParts&&) noexcept = default;
  FeatureParts& operator=(FeatureParts&&) noexcept = default;
  ~FeatureParts();

  template <Record T>
  T& Get() {
    return static_cast<ProfilePart<T>&>(Find(typeid(T))).value;
  }
  template <Record T>
  const T& Get() const {
    return static_cast<const ProfilePart<T>&>(const_cast<FeatureParts*>(this)->Find(typeid(T)))
        .value;
  }

  void StripForBackup();
  // As members of the profile's record.
  void AppendMembers(Value::Object& members) const;
  bool ReadMembers(const Value& value);

  // For the profile's store: each part with its row of the table.
  void ForEach(const std::function<void(const ProfilePartEntry&, AnyProfilePart&)>& visit);

 private:
  AnyProfilePart& Find(std::type_index type);

  std::vector<std::unique_ptr<AnyProfilePart>> parts_;  // In the table's order.
};

}  // namespace korvel
