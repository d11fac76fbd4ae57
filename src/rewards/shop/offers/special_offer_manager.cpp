/*
 * Carries at most one special offer from its arrival to its end, in a profile saved on the phone.
 * AddOffer stores it, StartOfferService fixes or checks its end and starts the countdown, and
 * InitShowOffer queues the popup. Running out and being bought both lead to OnOfferExpire, which
 * drops the offer and notes its item id, so that AddOffer and AddServerOffers can refuse it later.
 */
#include "rewards/shop/offers/special_offer_manager.h"

#include <cmath>

#include "core/analytics/analytics_manager.h"
#include "core/game/hub_services.h"
#include "core/menus/menu_manager.h"
#include "core/messages/msg_class.h"
#include "core/notifications/notification_helper.h"
#include "core/profile/old_special_offer_class.h"
#include "core/profile/storage_manager.h"
#include "core/text/format.h"
#include "core/text/language_manager.h"
#include "rewards/shop/offers/offer_menu.h"
#include "rewards/shop/shop.h"

namespace korvel {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr const char* kWelcomeDescription = "فرصت را از دست ندهید";

QString Text(Texts text) { return LanguageManager::GetText(text); }

// "Only 2 hours left", for a reminder `before_end` seconds before the end.
QString ReminderText(int before_end) {
  // Whole units, rounded down: 5400 seconds read as 1 hour, 1800 as 30 minutes.
  const bool in_hours = before_end >= kSecondsPerHour;
  return Format(Text(Texts::Special_LeftTime),
                in_hours ? before_end / kSecondsPerHour : before_end / kSecondsPerMinute,
                Text(in_hours ? Texts::Special_Hour : Texts::Special_Minute));
}

}  // namespace

// The record's own id becomes `item_id`, by which ended offers are remembered. `expire_time` stays
// 0, so the countdown has yet to be fixed.
NewSpecialOfferClass SpecialOfferManager::FromAccountOffer(const OldSpecialOfferClass& from,
                                                           const QString& id, double utc_now) {
  return {
      .id = id,
      .sku = from.sku,
      .item_id = from.id,
      .price = from.pr,
      .description = kWelcomeDescription,
      .start_time = utc_now,
      .expiration_duration = from.et,
      .notifications_times = from.ln,
      .currencies = {{.Amount = from.cc, .CurrencyId = CurrencyIdEnum::Coin}},
  };
}

bool SpecialOfferManager::IsSellable(const NewSpecialOfferClass& offer) {
  const auto holds_something = [](const CheckPurchaseResponseCurrenciesClass& currency) {
    return currency.Amount > 0;
  };
  // A single entry with no amount rejects the whole offer.
  return !offer.id.isEmpty() && !offer.sku.trimmed().isEmpty() && !offer.currencies.empty() &&
         std::ranges::all_of(offer.currencies, holds_something) && offer.expiration_duration > 0 &&
         offer.expiration_duration <= kLongestDuration;
}

void SpecialOfferManager::OnCreate() {
  const QString saved = StorageManager::Load(StorageManager::SpecialOfferProfile, "");
  if (!saved.isEmpty()) {
    // Text that cannot be read leaves an empty profile, with no offer and no ended ids.
    OfferProfile = StorageManager::FromJson<SpecialOfferRequestModel>(saved).value_or(
        SpecialOfferRequestModel());
  }
  OnPurchaseFinishCallback().Add(this, &SpecialOfferManager::OnPurchaseFinish);
}

void SpecialOfferManager::OnDestroy() { OnPurchaseFinishCallback().RemoveAll(this); }

void SpecialOfferManager::AddOffer(double now_time, const NewSpecialOfferClass& offer,
                                   bool set_ex_time) {
  if (OfferProfile.OfferExist() || !IsSellable(offer) || EndedHere(offer.item_id)) return;
  OfferProfile.Offer = offer;
  // An end that came with the offer is ignored: 0 is what tells StartOfferService to fix one.
  OfferProfile.Offer->expire_time = 0;
  if (!set_ex_time) return Save();
  SetCurrentOfferExpireTime(now_time);
  // Before the first start reply only the end is fixed and saved; the StartOfferService call that
  // follows the reply then counts down to that same end.
  if (AskHub(Hub().start_reply_arrived)) StartOfferService(now_time);
}

void SpecialOfferManager::AddServerOffers(double now_time,
                                          const std::vector<OldSpecialOfferClass>& offers) {
  const auto fresh = std::ranges::find_if(offers, [this](const OldSpecialOfferClass& offer) {
    return !offer.id.isEmpty() && !EndedHere(offer.id);
  });
  if (fresh == offers.end()) return;
  // An offer with an empty id counts as none, so the item id, which the search above has found not
  // to be empty, fills in.
  const QString id = fresh->oid.isEmpty() ? fresh->id : fresh->oid;
  AddOffer(now_time, FromAccountOffer(*fresh, id, now_time), /*set_ex_time=*/false);
}

void SpecialOfferManager::StartOfferService(double now_time) {
  if (!OfferProfile.OfferExist()) return;
  NewSpecialOfferClass& offer = *OfferProfile.Offer;
  if (offer.expire_time == 0) {
    SetCurrentOfferExpireTime(now_time);
  } else {
    ScheduleReminders(now_time);
  }
  // An end further off than an offer may last is no end the server gave.
  const double left = offer.expire_time - now_time;
  // With the end at 10,000 and the time at 9,400, the countdown runs for 600 seconds; from 10,000
  // on, the offer ends without being shown.
  if (left > 0 && left <= kLongestDuration) {
    InitShowOffer(left);
  } else {
    OnOfferExpire();
  }
}

void SpecialOfferManager::SetCurrentOfferExpireTime(double now_time) {
  // An offer must be kept by now; both callers see to that.
  NewSpecialOfferClass& offer = *OfferProfile.Offer;
  offer.expire_time = now_time + offer.expiration_duration;
  ScheduleReminders(now_time);
  Save();
}

void SpecialOfferManager::ScheduleReminders(double now_time) {
  // AddOffer can come here twice, through SetCurrentOfferExpireTime and again through
  // StartOfferService; the flag keeps the second pass from adding the same reminders.
  if (std::exchange(reminded_, true)) return;
  const NewSpecialOfferClass& offer = *OfferProfile.Offer;
  const double left = offer.expire_time - now_time;
  // The negated form also turns away NaN, which fails both comparisons.
  if (!(left > 0 && left <= kLongestDuration)) return;
  int scheduled = 0;
  for (const int before_end : offer.notifications_times) {
    // One at or after the end would tell of an offer that is gone.
    if (before_end <= 0 || left <= before_end) continue;
    // With 10,000 seconds left, a reminder for 3,600 before the end is given a delay of 6,400.
    NotificationHelper::Instance->AddNotification(Text(Texts::Special_Forsat),
                                                  ReminderText(before_end), left - before_end);
    // Entries skipped above do not count towards the limit.
    if (++scheduled == kMostReminders) break;
  }
}

void SpecialOfferManager::InitShowOffer(double seconds_left) {
  // A further start reply leaves a running countdown as it is and does not queue the popup again.
  if (SpIsRunning) return;
  StartTimer(seconds_left, [this] {
    // Cleared first, so that whatever closing the popup sets off finds no offer running.
    SpIsRunning = false;
    OnOfferExpire();
  });
  // Running before it is queued: over a main menu that is already up, the queue shows it at once,
  // and an offer that did not run yet would be passed over.
  SpIsRunning = true;
  AskHub(Hub().add_popup_message, MsgClass{.Id = MsgClass::kNoId,
                                           .Type = DialogBoxTypeEnum::SpecialOffer,
                                           .DontCloseOnOk = true});
}

void SpecialOfferManager::StartTimer(double seconds, Action callback, bool check_on_pause,
                                     int /*time_to_action*/, Action /*in_time_callback*/) {
  TimerHandler::StartTimer(seconds, std::move(callback), check_on_pause);
  if (MainMenuTimerBtn) MainMenuTimerBtn->Init(this);
}

void SpecialOfferManager::SetMainMenuTimerBtn(TimerLabelHandler* button) {
  MainMenuTimerBtn = button;
  // For a button that arrives after the countdown began, when StartTimer had none to bind.
  if (SpIsRunning) button->Init(this);
}

void SpecialOfferManager::ShowSpecialOffer(const Action& on_close) {
  // A countdown that has not started yet tells no time.
  if (!OfferProfile.OfferExist() || !SpIsRunning) {
    if (on_close) on_close();
    return;
  }
  // One-time packs use the same popup, so this flag tells OnOfferExpire whether the one on screen
  // is this offer's.
  popup_shows_offer_ = true;
  OfferMenu::InitAndShowMenu(
      Weak(this, &SpecialOfferManager::OnOfferPicked),
      [self = QPointer(this), on_close] {
        // The popup may outlive this manager; `on_close` is called either way, so its caller can
        // go on.
        if (self) self->popup_shows_offer_ = false;
        if (on_close) on_close();
      },
      /*close_on_ok=*/false);
  if (OfferMenu::Instance) OfferMenu::Instance->PrepareSpecialOffer(*OfferProfile.Offer, this);
}

void SpecialOfferManager::OnOfferPicked(bool ok) {
  if (!ok || !OfferProfile.OfferExist()) return;
  const NewSpecialOfferClass offer = *OfferProfile.Offer;
  AnalyticsManager::DesignEvent(Format("msg:sp:{0}:{1}:click", offer.item_id, offer.id));
  // The store's sheet comes once the popup is gone.
  OfferMenu::Instance->CloseMenu([sku = offer.sku, currencies = offer.currencies] {
    // The sku and currencies are copies, since the offer may have ended and been reset by the time
    // the popup is gone.
    StartPurchase(sku, PurchaseTypeEnum::SpecialOffer, currencies);
  });
}

void SpecialOfferManager::OnPurchaseFinish(const QString& sku) {
  // The mark in the sku decides, so purchases without it leave the offer alone.
  if (!sku.contains(kBoughtMark) || !OfferProfile.OfferExist()) return;
  if (SpIsRunning) {
    SecondsLeft = 0;  // Ends at the countdown's next step, as a countdown that ran out does.
  } else {
    // An offer still waiting for its start reply has no countdown to end it, so it ends here.
    OnOfferExpire();
  }
}

void SpecialOfferManager::OnOfferExpire() {
  if (OfferMenu* popup = OfferMenu::Instance; popup && popup_shows_offer_) {
    // Switched off even if another menu covers the popup: it then stays open, but the ended offer
    // can no longer be bought from it.
    popup->DisableBuyBtn();
    if (MenuManager::Instance->IsTopMenu(popup)) popup->OnCancelClick();
  }
  if (OfferProfile.Offer && !OfferProfile.Offer->item_id.isEmpty()) {
    std::vector<QString>& ended = OfferProfile.EndedOffers;
    ended.push_back(OfferProfile.Offer->item_id);
    // The oldest goes first: the 21st id pushes out the one at the front.
    if (ended.size() > kEndedOffersKept) ended.erase(ended.begin());
  }
  OfferProfile.Offer.reset();
  if (OfferProfile.EndedOffers.empty()) {
    StorageManager::Delete(StorageManager::SpecialOfferProfile);
  } else {
    Save();
  }
}

bool SpecialOfferManager::EndedHere(const QString& item_id) const {
  // An empty item id never counts as ended, and OnOfferExpire does not note one, so offers without
  // it cannot block each other.
  return !item_id.isEmpty() && std::ranges::count(OfferProfile.EndedOffers, item_id) > 0;
}

void SpecialOfferManager::Save() {
  StorageManager::Save(StorageManager::SpecialOfferProfile, StorageManager::ToJson(OfferProfile));
}

}  // namespace korvel

#include "moc_special_offer_manager.cpp"
