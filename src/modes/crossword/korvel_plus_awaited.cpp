// Until the crossword's season character is merged, these weak stand-ins let the game link with the
// home that calls them; its own definitions take over as they come, and this file goes with them.
#include "modes/crossword/crossy_character_stage.h"

namespace korvel {

[[gnu::weak]] void CrossyCharacterStage::LoadBundle(
    const std::optional<SeasonBundleInfPlatformoModel>& /*info*/) {}
[[gnu::weak]] void CrossyCharacterStage::OnHomeHidden() {}
[[gnu::weak]] void CrossyCharacterStage::ReturnToIdle() {}
[[gnu::weak]] void CrossyCharacterStage::PlayChestOpen() {}
[[gnu::weak]] bool CrossyCharacterStage::HasCharacter() const { return false; }

}  // namespace korvel
