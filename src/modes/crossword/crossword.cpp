/*
 * Answers the rest of the game's questions about the crossword and runs the developers' tester.
 * The plain questions go to CrossyManager or to the crossword's part of the profile. The tester
 * sends its own request, and OnTesterReply sorts the answer: failures offer another try, and a
 * usable design goes through CrossyManager as an ordinary reply would. Only after the manager has
 * taken the design is the profile moved and the level built.
 */
#include "modes/crossword/crossword.h"

#include <algorithm>

#include "core/dialog/dialog.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/requests/network_config.h"
#include "core/requests/server_access.h"
#include "core/settings/settings.h"
#include "modes/crossword/crossy_game_info.h"
#include "modes/crossword/crossy_level_manager.h"
#include "modes/crossword/crossy_manager.h"
#include "modes/crossword/crossy_profile_class.h"

namespace korvel {
namespace {

constexpr int kTesterTimeOut = 15;
constexpr int kMostLevelChests = 500000;

// Where the tester puts the player: at the level, in its season, with the chests of the seasons
// before it ready.
void MoveCrosswordTo(int level_number) {
  CrossyProfileClass& crossy = CurrentProfile().Part<CrossyProfileClass>();
  const int season = CrossyGameInfoClass::SeasonOfLevelNumber(level_number);
  // Level numbers start at 1 and CurLevelId at 0, so level 5 is stored as 4.
  crossy.CurLevelId = SafeInt(level_number - 1);
  crossy.CurSeasonId = SafeInt(season);
  // The chest id stays one behind the season: season 3 gives 2, season 1 gives 0. The clamp keeps
  // it from going below zero or past kMostLevelChests.
  crossy.CurSeasonChestId = SafeInt(std::clamp(season - 1, 0, kMostLevelChests));
  ProfileHelper::SavePart<CrossyProfileClass>();
  qInfo() << "The crossword tester moved to season" << season;
}

void OnTesterReply(int design_list, int level_number,
                   const std::optional<CrossyResponseClass>& reply, bool status, bool http_error) {
  // A reply that could not be read comes here too, even when the status is good; without an http
  // error it gets the Retry dialog.
  if (!status || !reply) {
    return ShowDialog({
        .message = LanguageManager::GetText(Texts::AnErrorOccurred),
        .type = http_error ? DialogBoxTypeEnum::NoInternet : DialogBoxTypeEnum::Retry,
        .callback =
            [design_list, level_number](bool ok) {
              // Asks again for the same list and level, so a second failure leads back to this
              // dialog.
              if (ok) PlayCrosswordOfDesignList(design_list, level_number);
            },
    });
  }
  // An empty Ds is settled before E is looked at, so a reply with both says that the game is not
  // available, not that the levels are finished.
  if (reply->Ds.isEmpty()) return ShowNotice(Texts::CR_GameNotAvailable);
  if (reply->E) {
    return ShowDialog({.message = LanguageManager::GetText(Texts::LevelsFinish),
                       .title = LanguageManager::GetText(Texts::WellDone)});
  }
  CrossyManager& manager = *CrossyManager::Instance;
  manager.OnCrossyLevelRecive(*reply, /*status=*/true, http_error);
  if (!manager.CrossyInfo || !manager.CrossyInfo->DesignModel) return;  // Its dialog is up.
  // The profile is moved after the design is accepted, so a refused reply leaves the player's
  // place as it was, and before the level is created, so that the new place is already set by
  // then.
  MoveCrosswordTo(level_number);
  CrossyLevelManager::Instance->CreateNewLevel();
}

}  // namespace

LevelAddressClass CrosswordOpensAfter() {
  return {.SeasonId = CrossyManager::Instance->UnlockSeason,
          .LevelId = CrossyManager::Instance->UnlockLevel};
}

bool IsCrosswordUnlocked() { return CrossyManager::Instance->IsUnlock(); }

void StartCrossword() { CrossyManager::Instance->InitCrossy(); }

int CrosswordLevelId() { return CurrentProfile().Part<CrossyProfileClass>().CurLevelId.GetValue(); }

void PlayCrosswordOfDesignList(int design_list, int level_number) {
  qInfo() << "The crossword tester asks for level" << level_number << "of list" << design_list;
  const HttpFields form = {{"order", "getCustom1"},
                           {"designListNum", QString::number(design_list)},
                           {"lvlNm", QString::number(level_number)},
                           {"auth", Settings::Get().CrossyName}};
  ServerAccess::Instance->PhpRequest<CrossyResponseClass>(
      NetworkConfig::CrossyUrl(), kTesterTimeOut,
      [design_list, level_number](const std::optional<CrossyResponseClass>& reply, bool status,
                                  bool http_error) {
        // The list and level travel with the callback because the Retry dialog needs them to
        // repeat the request.
        OnTesterReply(design_list, level_number, reply, status, http_error);
      },
      /*show_loading=*/true, form);
}

QString CrosswordFirstShuffle() {
  const std::optional<CrossyResponseClass>& reply = CrossyManager::Instance->CrossyInfo;
  // CrossyInfo may be empty, or present without a design; both give an empty string.
  return reply && reply->DesignModel ? reply->DesignModel->Options.FirstShuffle : QString();
}

}  // namespace korvel
