#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "core/profile/storage_manager.h"
#include "engine/data/part_set.h"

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

// One row of the table of parts: a feature's record, the member that it is in backups, and the
// slots that it is saved in, each a piece of the record.
struct ProfilePartEntry {
  PartKind kind;
  struct Piece {
    SavedSlot slot;
    std::function<void(const AnyPart&)> save;
    std::function<void(AnyPart&)> load;  // Leaves the part as it is when the slot is damaged.
  };
  std::vector<Piece> pieces;
  // Takes out of a copy what a backup must not carry.
  std::function<void(AnyPart&)> strip_for_backup;
};

// The field of T that `piece` picks, saved in `slot`.
template <Record T, class Pick>
ProfilePartEntry::Piece SavedPiece(SavedSlot slot, Pick piece) {
  using Field = std::decay_t<decltype(piece(std::declval<T&>()))>;
  return {
      .slot = slot,
      .save =
          [slot, piece](const AnyPart& part) {
            T& record = const_cast<T&>(static_cast<const PartOf<T>&>(part).value);
            WriteSlotText(slot, ToJson(piece(record)));
          },
      .load =
          [slot, piece](AnyPart& part) {
            const QString text = ReadSlotText(slot);
            if (std::optional<Field> saved = StorageManager::FromJson<Field>(text)) {
              piece(static_cast<PartOf<T>&>(part).value) = std::move(*saved);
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
ProfilePartEntry ProfilePartOf(const char* member, std::vector<ProfilePartEntry::Piece> pieces,
                               std::function<void(T&)> strip_for_backup = {}) {
  return {
      .kind = KindOf<T>(member),
      .pieces = std::move(pieces),
      .strip_for_backup =
          [strip = std::move(strip_for_backup)](AnyPart& part) {
            if (strip) strip(static_cast<PartOf<T>&>(part).value);
          },
  };
}

// The table, in the order of the parts in backups. The layer that gathers the features lists it.
const std::vector<ProfilePartEntry>& ProfilePartTable();

struct ProfilePartKinds {
  static const std::vector<PartKind>& Kinds();
};

// The features' parts of one profile.
class FeatureParts : public PartSet<ProfilePartKinds> {
 public:
  void StripForBackup();
  // Each part with its row of the table, for the profile's store.
  void ForEachEntry(const std::function<void(const ProfilePartEntry&, AnyPart&)>& visit);
};

}  // namespace korvel
