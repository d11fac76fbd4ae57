// The parts of the profile that the features own: a new part is a row here, and nowhere else.
#include "core/profile/profile_parts.h"
#include "core/profile/storage_manager.h"
#include "modes/crossword/crossword.h"
#include "modes/steps/steps.h"
#include "online/online.h"
#include "rewards/shop/shop.h"

namespace korvel {

const std::vector<ProfilePartEntry>& ProfilePartTable() {
  using Storage = StorageManager;
  static const std::vector<ProfilePartEntry> table = {
      ProfilePartOf<DCLogClass>("DailyChallangeLog",
                                {SavedPiece<DCLogClass>(
                                    {Storage::DcCurDay, SlotForm::kBase64},
                                    [](DCLogClass & log) -> auto& { return log.CurDay; })}),
      ProfilePartOf<CrossyProfileClass>(
          "Crossy", {SavedWhole<CrossyProfileClass>(
                        {Storage::CrossyProfile, SlotForm::kEnciphered, "crossy"})}),
      ProfilePartOf<OnlineLogClass>(
          "OnlineGame", {SavedWhole<OnlineLogClass>({Storage::OnlineGame})},
          // Rooms live on the server, and a restore elsewhere must not rejoin them.
          [](OnlineLogClass& log) {
            log.LastRoomIds.clear();
            log.Rooms.clear();
          }),
      // Orders credited here are never credited again, whichever device's backup comes back.
      ProfilePartOf<PurchaseLogClass>("Purchases",
                                      {SavedWhole<PurchaseLogClass>({Storage::PurchaseLog})}),
  };
  return table;
}

}  // namespace korvel
