#include "rewards/shop/prompts/start_level_alarm_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/chrome/ui_btn_handler.h"
#include "core/dialog/dialog.h"
#include "core/dialog/message_menu.h"
#include "core/game/game_manager.h"
#include "core/intents/intent_manager.h"
#include "core/profile/profile_helper.h"
#include "core/profile/soomla_access.h"
#include "core/profile/storage_manager.h"
#include "rewards/shop/offers/offer_menu.h"
#include "rewards/shop/shop.h"
#include "rewards/shop/store_catalog_repository.h"

namespace korvel {
namespace {

using enum DialogBoxTypeEnum;

// The frontier levels that ask first. A rating once the player knows the game well enough to judge
// it; packs from the middle seasons on, where the levels grow long and coins run short.
struct PackLevel {
  int season_id;
  int level_id;
  int position;  // In the catalogue's one-time packs.
};
constexpr PackLevel kPackLevels[] = {{4, 14, 0}, {6, 4, 1},  {6, 14, 2},
                                     {7, 4, 3},  {7, 12, 4}, {7, 19, 4}};
constexpr LevelAddressClass kRateLevels[] = {{2, 8}, {3, 10}, {5, 0}};

RateLogClass& RateLog() { return CurrentProfile().RateLog; }

}  // namespace

bool OneTimeOfferPackClass::Configure(const StoreItemClass& item) {
  if (item.sku.trimmed().isEmpty() || item.price <= 0 || item.value <= 0) return false;
  CoinCount = QString::number(item.value);
  Price = QString::number(item.price);
  Sku = item.sku;
  Callback = [sku = item.sku] { StartPurchase(sku, PurchaseTypeEnum::OneTimeOffer); };
  return true;
}

const std::vector<LevelAlarmItemClass>& StartLevelAlarmManager::DefaultLevels() {
  static const std::vector<LevelAlarmItemClass> levels = [] {
    std::vector<LevelAlarmItemClass> all;
    for (const LevelAddressClass& level : kRateLevels) all.push_back({level, RateUs});
    for (const PackLevel& pack : kPackLevels) {
      all.push_back({{pack.season_id, pack.level_id}, OneTimeOffer});
    }
    return all;
  }();
  return levels;
}

std::optional<int> StartLevelAlarmManager::PackPosition(int season_id, int level_id) {
  for (const PackLevel& pack : kPackLevels) {
    if (pack.season_id == season_id && pack.level_id == level_id) return pack.position;
  }
  return std::nullopt;
}

void StartLevelAlarmManager::OnCreate() {
  PruneLog();
  OnPurchaseFinishCallback().Add(this, &StartLevelAlarmManager::OnPurchaseFinish);
}

void StartLevelAlarmManager::OnDestroy() { OnPurchaseFinishCallback().RemoveAll(this); }

// In memory only: what the player has passed can never be asked about again.
void StartLevelAlarmManager::PruneLog() {
  const GameProfileClass& game = CurrentProfile().Game;
  std::erase_if(RateLog().RateShowPromtLog, [&](const LevelAddressClass& shown) {
    return shown.SeasonId != game.SeasonId || shown.LevelId < game.LevelId;
  });
}

bool StartLevelAlarmManager::CheckLevel(int season_id, int level_id, const QString& /*level_num*/,
                                        const Action& call_back) {
  const GameProfileClass& game = CurrentProfile().Game;
  if (season_id != game.SeasonId || level_id != game.LevelId) return false;
  const LevelAddressClass level{season_id, level_id};
  const auto entry = std::ranges::find(Levels, level, &LevelAlarmItemClass::Level);
  if (entry == Levels.end() || std::ranges::count(RateLog().RateShowPromtLog, level) > 0) {
    return false;
  }
  switch (entry->Type) {
    case OneTimeOffer: {
      // A pack that the catalogue does not hold, or holds damaged, is no offer to make.
      const std::optional<int> position = PackPosition(season_id, level_id);
      const StoreItems& packs = StoreCatalogRepository::catalog().oneTimeOffer;
      OneTimeOfferPackClass pack;
      if (!position || *position >= std::ssize(packs) || !pack.Configure(packs[*position])) {
        return false;
      }
      LogLevel(season_id, level_id);
      ShowOneTimeOffer(pack, call_back);
      return true;
    }
    case RateUs:
      if (RateLog().Rated) return false;
      LogLevel(season_id, level_id);
      ShowRateRequest(call_back);
      return true;
    default:
      return false;
  }
}

void StartLevelAlarmManager::LogLevel(int season_id, int level_id) {
  RateLog().RateShowPromtLog.push_back({season_id, level_id});
  ProfileHelper::SaveLevelAlarmLog();
}

void StartLevelAlarmManager::ShowRateRequest(const Action& call_back) {
  ShowDialog({
      .message = LanguageManager::GetText(Texts::VoteUs),
      .type = RateUs,
      .callback =
          [self = QPointer(this), call_back](bool ok) {
            if (!self) return;
            if (ok) return self->StartRateIntent(false, "startLevel", call_back);
            self->CallBack = call_back;
            self->OnFinish();
          },
  });
}

void StartLevelAlarmManager::StartRateIntent(bool /*alarm_by_msg_system*/,
                                             const QString& start_from, Action call_back) {
  StartFrom = start_from;
  PauseForRate = !RateLog().Rated;
  CallBack = std::move(call_back);
  if (IntentManager::RateToApp(GameManager::kGamePackageName)) return;
  // The player never left, so no return will come to pay or to go on.
  PauseForRate = false;
  OnFinish();
}

void StartLevelAlarmManager::OnPause(bool paused) {
  if (!paused && std::exchange(PauseForRate, false)) PayForRating();
}

void StartLevelAlarmManager::PayForRating() {
  {
    const StorageManager::Transaction together;
    SoomlaAccess::SetCoin(RateGiftCount, /*update_label=*/true, /*add=*/true);
    RateLog().Rated = true;
    ProfileHelper::SaveLevelAlarmLog();
  }
  AnalyticsManager::DesignEvent("rate:" + StartFrom);
  ShowDialog({
      .message = UiBtnHandler::GetGiftTxt(RateGiftCount),
      .callback =
          [self = QPointer(this)](bool) {
            if (self) self->OnFinish();
          },
  });
}

void StartLevelAlarmManager::ShowOneTimeOffer(const OneTimeOfferPackClass& pack,
                                              const Action& call_back) {
  CallBack = call_back;
  pack_on_offer_ = pack.Sku;
  OfferMenu::InitAndShowMenu(
      [self = QPointer(this), buy = pack.Callback](bool ok) {
        if (!self) return;
        if (ok) return buy();  // The popup stays until the purchase is through.
        self->pack_on_offer_.clear();
        self->OnFinish();
      },
      {}, /*close_on_ok=*/false);
  if (OfferMenu::Instance) OfferMenu::Instance->PrepareOneTimeOffer(pack.CoinCount, pack.Price);
}

void StartLevelAlarmManager::OnPurchaseFinish(const QString& sku) {
  if (pack_on_offer_.isEmpty() || sku != pack_on_offer_) return;
  pack_on_offer_.clear();
  // Out of the way first, so that the level does not start under it.
  if (OfferMenu::Instance) OfferMenu::Instance->CloseMenu({}, /*force_close=*/true);
  Start(StartAfterTheReceipt());
}

// The level starts once the player has read what the pack brought.
Routine StartLevelAlarmManager::StartAfterTheReceipt() {
  co_await EndOfFrame();
  co_await Until([] { return !MessageMenu::Instance || !MessageMenu::Instance->IsActive(); });
  OnFinish();
}

void StartLevelAlarmManager::OnFinish() {
  if (const Action call_back = std::exchange(CallBack, {})) call_back();
}

}  // namespace korvel

#include "moc_start_level_alarm_manager.cpp"
