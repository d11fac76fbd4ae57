/*
 * Fetches the crossword level the player is on, decides whether its design can be played, and pays
 * out the two kinds of chest. InitCrossy asks through GetCurLevel, the reply comes to
 * OnCrossyLevelRecive, and that either accepts the design, ends the request with a notice or
 * offers a retry. The caller's callback waits in OnGetCrossyLevelCallback throughout, retries
 * included, until OnGetCrossyLevelFinish runs it. Accepted designs stay in CrossyInfo, while
 * counters and logs are kept in the crossword's part of the profile.
 */
#include "modes/crossword/crossy_manager.h"

#include "board/board.h"
#include "core/analytics/analytics_manager.h"
#include "core/analytics/korvel_build_info.h"
#include "core/dialog/dialog.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/soomla_access.h"
#include "core/profile/storage_manager.h"
#include "core/requests/network_config.h"
#include "core/requests/server_access.h"
#include "core/settings/settings.h"
#include "engine/core/runtime.h"
#include "modes/crossword/crossword.h"
#include "modes/crossword/crossy_game_info.h"
#include "modes/crossword/crossy_profile_class.h"
#include "modes/crossword/crossy_rules.h"
#include "modes/crossword/korvel_plus_main_menu.h"

namespace korvel {
namespace {

CrossyProfileClass& Crossy() { return CurrentProfile().Part<CrossyProfileClass>(); }

void Increment(SafeInt& counter) { counter = SafeInt(CounterOf(counter) + 1); }

}  // namespace

void CrossyManager::OnCreate() {
  AddLevelGreeting(this, {.opens_after = CrosswordOpensAfter,
                          .shown_key = StorageManager::CrossyStartState,
                          .text = Texts::PlusActivated});
}

bool CrossyManager::IsUnlock() const {
  return CurrentProfile().Game.HasPassed(UnlockSeason, UnlockLevel);
}

void CrossyManager::InitCrossy() {
  if (!IsUnlock()) return ShowNotice(Texts::CR_OstadRuvik);
  GetCurLevel(Weak(this, [this](bool ok) {
    // On failure the player has already seen a dialog or notice, so the home just stays closed.
    if (ok) Load();
  }));
}

// There is one slot for the callback: a second call before the first has finished replaces it. The
// request carries the saved design id, -1 when none is in progress, and the level number counted
// from 1.
void CrossyManager::GetCurLevel(std::function<void(bool)> callback) {
  OnGetCrossyLevelCallback = std::move(callback);
  GetCrossyLevel(Crossy().CurDesignId, CounterOf(Crossy().CurLevelId) + 1);
}

void CrossyManager::GetCrossyLevel(int design_id, int level_number) {
  ServerAccess::Instance->PhpRequest<CrossyResponseClass>(
      NetworkConfig::CrossyUrl(), kRequestTimeOut,
      Weak(this,
           [this](const std::optional<CrossyResponseClass>& reply, bool status, bool http_error) {
             // A missing reply becomes an empty one so that the handler can take a reference; the
             // status is tested before any of its fields is read.
             OnCrossyLevelRecive(reply.value_or(CrossyResponseClass()), status, http_error);
           }),
      /*show_loading=*/true, CrossyLevelForm(design_id, level_number, Settings::Get().CrossyName));
}

void CrossyManager::OnCrossyLevelRecive(const CrossyResponseClass& reply, bool status,
                                        bool connection_failed) {
  if (!status) return AskToRetry(connection_failed);
  if (reply.E) {
    ShowDialog({.message = LanguageManager::GetText(Texts::LevelsFinish),
                .title = LanguageManager::GetText(Texts::WellDone)});
    // False here means there is no level to play, so InitCrossy does not go on to Load.
    return OnGetCrossyLevelFinish(false);
  }
  if (reply.Ds.isEmpty()) {
    ShowNotice(Texts::CR_GameNotAvailable);
    return OnGetCrossyLevelFinish(false);
  }
  std::optional<CrossyLevelDataModel> design =
      DecodeCrossyDesign(reply.Ds, Settings::Get().MusicalName);
  if (!design) {
    // Nothing saved is touched: the level in progress waits for a design that can be played.
    const QString failure = Runtime::Get().AppVersion() +
                            " | DEV_REP LoadCrossy: the design does not decode into a crossword";
    AnalyticsManager::ErrorEvent(AnalyticsErrorSeverity::Debug, failure);
    AnalyticsManager::ErrorEvent(AnalyticsErrorSeverity::Debug,
                                 failure + " | " + SoomlaAccess::GetUserInfo());
    CrossyInfo = reply;
    // The reply is kept without a design, so CreateNewLevel finds nothing to play and does not
    // start a level.
    CrossyInfo->DesignModel.reset();
    return AskToRetry(/*connection_failed=*/false);
  }
  // Read now because the next line moves the design away, and a refusal still has to name it.
  const int design_id = design->Id;
  design = FinishableDesign(std::move(*design));
  if (!design) return RefuseUnfinishableDesign(reply, design_id);
  // The design must be in place before the callback runs, since that is what opens the home.
  AcceptDesign(reply, std::move(*design));
  OnGetCrossyLevelFinish(true);
}

void CrossyManager::RefuseUnfinishableDesign(const CrossyResponseClass& reply, int design_id) {
  AnalyticsManager::ErrorEvent(AnalyticsErrorSeverity::Debug,
                               Runtime::Get().AppVersion() + " | DEV_REP LoadCrossy: design " +
                                   QString::number(design_id) + " cannot be finished");
  // Asked for by its id, it would come back at every visit: the level asks for its design
  // afresh instead, and what was saved on the refused one goes with it.
  CrossyProfileClass& crossy = Crossy();
  // With another id, the saved words and hints belong to a different design and are left alone.
  if (crossy.CurDesignId == design_id) {
    crossy.CurDesignId = -1;
    crossy.Game.Log.clear();
    crossy.Game.HintLog.Log.clear();
    ProfileHelper::SavePart<CrossyProfileClass>();
  }
  CrossyInfo = reply;
  CrossyInfo->DesignModel.reset();
  AskToRetry(/*connection_failed=*/false);
}

void CrossyManager::AcceptDesign(const CrossyResponseClass& reply, CrossyLevelDataModel design) {
  CrossyProfileClass& crossy = Crossy();
  // A level left half done asked for its design again. When another one came, the words and hints
  // saved for the old one would land on the wrong cells; what the player earned stays.
  if (crossy.CurDesignId != -1 && crossy.CurDesignId != design.Id) {
    crossy.Game.Log.clear();
    crossy.Game.HintLog.Log.clear();
  }
  crossy.CurDesignId = design.Id;
  // Assigning the reply overwrites the whole of CrossyInfo, so the decoded design has to be put in
  // after it.
  CrossyInfo = reply;
  CrossyInfo->DesignModel = std::move(design);
  ProfileHelper::SavePart<CrossyProfileClass>();
}

void CrossyManager::AskToRetry(bool connection_failed) {
  ShowDialog({
      .message = LanguageManager::GetText(Texts::AnErrorOccurred),
      .type = connection_failed ? DialogBoxTypeEnum::NoInternet : DialogBoxTypeEnum::Retry,
      .callback = Weak(this,
                       [this](bool ok) {
                         // GetCurLevel takes its callback by value, so the waiting one is copied
                         // and stored again, and the retry ends in the same place as the first
                         // request.
                         if (ok) return GetCurLevel(OnGetCrossyLevelCallback);
                         OnGetCrossyLevelFinish(false);
                       }),
  });
}

void CrossyManager::OnGetCrossyLevelFinish(bool status) {
  // The slot is emptied before the call, so the callback runs once and may itself start a new
  // request without its own callback being wiped afterwards. An empty slot is simply skipped.
  if (const std::function<void(bool)> callback = std::exchange(OnGetCrossyLevelCallback, {})) {
    callback(status);
  }
}

void CrossyManager::Load() {
  KorvelPlusMainMenu::ShowThroughCloud();
  AnalyticsManager::DesignEvent("crossy:DAU:" + KorvelBuildInfo::GetBuildInfo());
}

bool CrossyManager::LevelChestIsClaimable() const {
  // A chest waits for each finished season not yet claimed: in season 2 with chest 0 next, two can
  // be claimed, one per call.
  return CounterOf(Crossy().CurSeasonChestId) < CounterOf(Crossy().CurSeasonId);
}

bool CrossyManager::WordChestIsClaimable() const {
  const CrossyProfileClass& crossy = Crossy();
  return CounterOf(crossy.FoundWordCount) >=
         CrossyGameInfoClass::GetSeasonInfo(CounterOf(crossy.CurWordChestId)).WordChestCount;
}

// Returns the coins paid, or 0 when no chest is due. The payment and the chest counter share one
// transaction, so that a chest is not paid without being marked as claimed.
int CrossyManager::OnClaimLevelChest() {
  if (!LevelChestIsClaimable()) return 0;
  CrossyProfileClass& crossy = Crossy();
  const int coins =
      CrossyGameInfoClass::GetSeasonInfo(CounterOf(crossy.CurSeasonChestId)).SeasonCoin;
  const StorageManager::Transaction together;
  SoomlaAccess::SetCoin(coins, /*update_label=*/false, /*add=*/true);
  Increment(crossy.CurSeasonChestId);
  ProfileHelper::SavePart<CrossyProfileClass>();
  return coins;
}

int CrossyManager::OnClaimWordChest() {
  if (!WordChestIsClaimable()) return 0;
  CrossyProfileClass& crossy = Crossy();
  // Refers to an entry of the fixed table, so it still describes the claimed chest after
  // CurWordChestId moves on, and the return value stays right.
  const CrossySeasonsClass& row =
      CrossyGameInfoClass::GetSeasonInfo(CounterOf(crossy.CurWordChestId));
  const StorageManager::Transaction together;
  SoomlaAccess::SetCoin(row.WordChestCoin, /*update_label=*/false, /*add=*/true);
  // What the chest did not need goes towards the next.
  crossy.FoundWordCount =
      SafeInt(std::max(CounterOf(crossy.FoundWordCount) - row.WordChestCount, 0));
  Increment(crossy.CurWordChestId);
  ProfileHelper::SavePart<CrossyProfileClass>();
  return row.WordChestCoin;
}

}  // namespace korvel

#include "moc_crossy_manager.cpp"
