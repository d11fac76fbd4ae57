#pragma once

#include <QPointer>
#include <optional>
#include <vector>

#include "core/time/timer_handler.h"
#include "engine/scene/unique.h"
#include "rewards/shop/offers/new_special_offer_class.h"

namespace korvel {

struct OldSpecialOfferClass;

// What the phone keeps of the special offers.
struct SpecialOfferRequestModel {
  bool OfferExist() const { return Offer && !Offer->id.isEmpty(); }

  std::optional<NewSpecialOfferClass> Offer;
  // The item ids of offers that have run out or been bought here, newest last, so that a server
  // that still lists one does not bring it back.
  std::vector<QString> EndedOffers;
  KORVEL_RECORD(SpecialOfferRequestModel, Offer, EndedOffers)
};

// The player's one special offer, which is also its own countdown. It starts with the first start
// reply after it came, shows itself through the popup queue and the main menu's button, reminds the
// player while the game is closed, and ends when it runs out or is bought.
class SpecialOfferManager : public Unique<SpecialOfferManager, TimerHandler> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr const char* kNewUserSpecialOfferKey = "0";
  static constexpr double kLongestDuration = 365.0 * 24 * 60 * 60;
  static constexpr int kMostReminders = 10;
  static constexpr int kEndedOffersKept = 20;
  static constexpr const char* kBoughtMark = "_spo_";

  // The offer as an account record describes it, with `id` as its own id.
  static NewSpecialOfferClass FromAccountOffer(const OldSpecialOfferClass& from, const QString& id,
                                               double utc_now);
  // Whether it can be sold as it stands: something to buy, something in it, and a duration of more
  // than nothing and at most a year.
  static bool IsSellable(const NewSpecialOfferClass& offer);

  // Keeps the offer unless one is kept already, or it cannot be sold, or it has ended here before.
  // With `set_ex_time` its countdown is fixed from `now_time`, and starts once a start reply has
  // come.
  void AddOffer(double now_time, const NewSpecialOfferClass& offer, bool set_ex_time);
  // The offers that the servers hold for the player: the first that is not known to have ended.
  void AddServerOffers(double now_time, const std::vector<OldSpecialOfferClass>& offers);
  // At each start reply, with its Tehran time: starts the kept offer's countdown, or drops it.
  void StartOfferService(double now_time);
  // The offer popup while an offer runs; otherwise `on_close` at once.
  void ShowSpecialOffer(const Action& on_close);
  // Binds the main menu's button to the countdown; each start binds it anew.
  void StartTimer(double seconds, Action callback, bool check_on_pause = true,
                  int time_to_action = 0, Action in_time_callback = {}) override;
  // Shows while an offer runs, and hides when it ends.
  void SetMainMenuTimerBtn(TimerLabelHandler* button);

  QPointer<TimerLabelHandler> MainMenuTimerBtn;
  bool SpIsRunning = false;
  SpecialOfferRequestModel OfferProfile;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void SetCurrentOfferExpireTime(double now_time);
  // Those still to come, once a run: every start cancels the reminders of the run before.
  void ScheduleReminders(double now_time);
  void InitShowOffer(double seconds_left);
  void OnOfferExpire();
  void OnPurchaseFinish(const QString& sku);
  void OnOfferPicked(bool ok);
  bool EndedHere(const QString& item_id) const;
  void Save();

  bool reminded_ = false;
  bool popup_shows_offer_ = false;
};

}  // namespace korvel
