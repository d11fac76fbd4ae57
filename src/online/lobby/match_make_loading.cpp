/*
 * Shows the player's avatar and starts the search clips when the screen opens, plays a sound on
 * each turn, and leaves the stack when told.
 */
#include "online/lobby/match_make_loading.h"

#include "core/menus/menu_manager.h"
#include "core/sound/sound_manager.h"
#include "online/lobby/online_menu.h"
#include "online/online_manager.h"

namespace korvel {

void MatchMakeLoading::Withdraw() {
  // Does nothing when no search screen exists, so callers need not check.
  if (Instance) MenuManager::Instance->Withdraw(Instance);
}

void MatchMakeLoading::OnEnable() {
  PlayerAvatar->SetSprite(
      OnlineMenu::AvatarOf(OnlineManager::Instance->OnlineInfo.online_profile.pic_id));
  MatchMakeAnimation->Play("StartMatchMake");
  MatchMakeAnimation->Queue("SearchLoop");
}

void MatchMakeLoading::SearchTurn() { PlayEffect(SoundEnum::SearchLoop); }

}  // namespace korvel

#include "moc_match_make_loading.cpp"
