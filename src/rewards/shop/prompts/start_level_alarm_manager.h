#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/dialog/dialog_box_type.h"
#include "core/profile/profile.h"
#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

struct StoreItemClass;

// One prompt before a main level: RateUs for the rating request, OneTimeOffer for a pack.
struct LevelAlarmItemClass {
  LevelAddressClass Level;
  DialogBoxTypeEnum Type = DialogBoxTypeEnum::RateUs;
};

// A coin pack sold once, before a level, at a price of its own.
struct OneTimeOfferPackClass {
  // False, with nothing filled, for an item that cannot be sold.
  bool Configure(const StoreItemClass& item);

  Action Callback;  // Starts the purchase.
  QString CoinCount;
  QString Price;
  QString Sku;
};

// The prompts that may come before the player starts the level at the frontier: each at most once
// for its level. Also the rating, which pays coins once the player is back from the store's page.
class StartLevelAlarmManager : public Unique<StartLevelAlarmManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr int kDefaultRateGiftCount = 20;
  static const std::vector<LevelAlarmItemClass>& DefaultLevels();
  // The position in the catalogue's one-time packs of the pack before that level, if one comes.
  static std::optional<int> PackPosition(int season_id, int level_id);

  // True when a prompt is showing; `call_back` then runs when it closes.
  bool CheckLevel(int season_id, int level_id, const QString& level_num, const Action& call_back);
  // The store's page of the game, to rate it. `call_back` runs once the player is back, or at once
  // when no page opens.
  void StartRateIntent(bool alarm_by_msg_system, const QString& start_from, Action call_back);
  // Runs what waited for the prompt, once.
  void OnFinish();

  int RateGiftCount = kDefaultRateGiftCount;
  std::vector<LevelAlarmItemClass> Levels = DefaultLevels();
  Action CallBack;
  bool PauseForRate = false;  // The reward is due when the player comes back.
  QString StartFrom;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;

  void PruneLog();
  void LogLevel(int season_id, int level_id);
  void ShowRateRequest(const Action& call_back);
  void PayForRating();
  void ShowOneTimeOffer(const OneTimeOfferPackClass& pack, const Action& call_back);
  void OnPurchaseFinish(const QString& sku);
  Routine StartAfterTheReceipt();

  QString pack_on_offer_;  // The sku of the pack that the offer popup shows.
};

}  // namespace korvel
