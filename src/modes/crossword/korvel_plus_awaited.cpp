// Until the crossword's manager, board and season character are merged, these weak stand-ins let
// the game link with the home that calls them; their own definitions take over as they come, and
// this file goes with them.
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/soomla_access.h"
#include "modes/crossword/crossy_character_stage.h"
#include "modes/crossword/crossy_game_info.h"
#include "modes/crossword/crossy_level_manager.h"
#include "modes/crossword/crossy_manager.h"
#include "modes/crossword/crossy_profile_class.h"

namespace korvel {
namespace {

CrossyProfileClass& Crossword() { return CurrentProfile().Part<CrossyProfileClass>(); }

}  // namespace

// Answers from the reply already held, and does so before returning; an empty callback is skipped.
[[gnu::weak]] void CrossyManager::GetCurLevel(std::function<void(bool)> callback) {
  if (callback) callback(CrossyInfo && CrossyInfo->DesignModel);
}

// The chest id trails the season id by the number of chests waiting: with chest 1 and season 3,
// two claims are open, since each claim moves the chest id on by one.
[[gnu::weak]] bool CrossyManager::LevelChestIsClaimable() const {
  return Crossword().CurSeasonChestId.GetValue() < Crossword().CurSeasonId.GetValue();
}

[[gnu::weak]] bool CrossyManager::WordChestIsClaimable() const {
  const int row = Crossword().CurWordChestId.GetValue();
  return Crossword().FoundWordCount.GetValue() >=
         CrossyGameInfoClass::GetSeasonInfo(row).WordChestCount;
}

[[gnu::weak]] int CrossyManager::OnClaimLevelChest() {
  CrossyProfileClass& crossword = Crossword();
  // The price is read before the chest id moves on, since the id selects the row that is paid.
  const int coins =
      CrossyGameInfoClass::GetSeasonInfo(crossword.CurSeasonChestId.GetValue()).SeasonCoin;
  // The coins are added without touching the label, because the home menu brings the returned
  // amount to its counter itself.
  SoomlaAccess::SetCoin(coins, /*update_label=*/false, /*add=*/true);
  crossword.CurSeasonChestId = SafeInt(crossword.CurSeasonChestId.GetValue() + 1);
  ProfileHelper::SavePart<CrossyProfileClass>();
  return coins;
}

[[gnu::weak]] int CrossyManager::OnClaimWordChest() {
  CrossyProfileClass& crossword = Crossword();
  const CrossySeasonsClass& row =
      CrossyGameInfoClass::GetSeasonInfo(crossword.CurWordChestId.GetValue());
  SoomlaAccess::SetCoin(row.WordChestCoin, /*update_label=*/false, /*add=*/true);
  // Words beyond the need carry over to the next chest: 27 found with 20 needed leaves 7. The
  // total never drops below 0.
  crossword.FoundWordCount =
      SafeInt(std::max(crossword.FoundWordCount.GetValue() - row.WordChestCount, 0));
  // The id moves on after the row has been used and before the save, so the coins, the remaining
  // words and the next chest are saved together.
  crossword.CurWordChestId = SafeInt(crossword.CurWordChestId.GetValue() + 1);
  ProfileHelper::SavePart<CrossyProfileClass>();
  return row.WordChestCoin;
}

[[gnu::weak]] void CrossyLevelManager::CreateNewLevel() {}

[[gnu::weak]] void CrossyCharacterStage::LoadBundle(
    const std::optional<SeasonBundleInfPlatformoModel>& /*info*/) {}
[[gnu::weak]] void CrossyCharacterStage::OnHomeHidden() {}
[[gnu::weak]] void CrossyCharacterStage::ReturnToIdle() {}
[[gnu::weak]] void CrossyCharacterStage::PlayChestOpen() {}
// Reports no character, in keeping with a LoadBundle that ignores the bundle it is given.
[[gnu::weak]] bool CrossyCharacterStage::HasCharacter() const { return false; }

}  // namespace korvel
