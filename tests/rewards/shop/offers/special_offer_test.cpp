/*
 * Follows a special offer from the server's start reply through the saved record, the popup, the
 * main menu's button and the scheduled reminders to its end by purchase or by time. Each scenario
 * patches the start reply, starts the game one or more times and compares what is shown with what
 * is saved. The saved record carries an offer from one start to the next, so the order of the
 * starts matters. Tables of odd offers and damaged records check that what cannot be sold or timed
 * is dropped.
 */
#include "rewards/shop/offers/special_offer_manager.h"

#include "core/profile/storage_manager.h"
#include "core/text/fa.h"
#include "core/text/format.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "hub/main_menu/main_menu.h"
#include "rewards/shop/offers/offer_menu.h"
#include "rewards/shop/shop.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The stand-in's own start replies, with their special offers.
constexpr char kServersOffers[] = R"({"msg":[]})";

// A scheduled notification reduced to its text and the seconds until it fires, counted from the
// game's present time.
struct Reminder {
  QString text;
  double in_seconds;
};

class SpecialOfferScenario : public GameTest {
 protected:
  // Waits for the requests as well as the start, so the offer has been dealt with by the time this
  // returns.
  void StartWith(const QString& patch) {
    before_scene = [patch](Platform&, standin::StandIn* servers) {
      servers->PatchStartReply(patch.toStdString());
    };
    Start();
    WaitForRequests();  // The start reply, however slow the machine, before the popups it brings.
    Wait(1);
  }

  // A player who has played before, whose first start here registers.
  void FirstStartWith(const QString& patch) {
    GivenProfile();
    StartWith(patch);
  }

  // A registered player whose later start replies list `offer` alone, and no welcome offer.
  void StartRegisteredWith(const QString& offer) {
    // The null takes the welcome offer out of the first reply; otherwise it would be saved and
    // compete with the offer under test.
    FirstStartWith(R"({"msg":[],"ui":{"offers":null}})");
    StartWith(R"({"msg":[],"so":[)" + offer + "]}");
  }

  static std::vector<Reminder> Reminders() {
    std::vector<Reminder> reminders;
    // Taken from the game's clock, not the machine's, since the fire times are set against it.
    const QDateTime now = Runtime::Get().Clock().UtcNow();
    for (const LocalNotification& each : Desktop::Notifications().scheduled) {
      // Matched by title, which keeps other kinds of notification out of the counts.
      if (each.title != Text(Texts::Special_Forsat)) continue;
      reminders.push_back({each.text, static_cast<double>(now.secsTo(each.fire_time))});
    }
    return reminders;
  }
  static QStringList ReminderTexts() {
    QStringList texts;
    for (const Reminder& each : Reminders()) texts += each.text;
    return texts;
  }
  static QString LeftText(int count, const char* unit) {
    return Format(Text(Texts::Special_LeftTime), count, QString(unit));
  }

  static SpecialOfferManager& Offers() { return *SpecialOfferManager::Instance; }
  static bool ButtonShown() { return MainMenu::Get().SpecialOfferBtn->IsActive(); }
  // Reads the record from storage and not from the manager. A missing or unreadable one comes back
  // as an empty model, for which OfferExist() is false.
  static SpecialOfferRequestModel Saved() {
    return FromJson<SpecialOfferRequestModel>(
               StorageManager::Load(StorageManager::SpecialOfferProfile, "{}"))
        .value_or(SpecialOfferRequestModel());
  }
};

TEST_F(SpecialOfferScenario, ANewAccountsOfferShowsAtTheNextStartRemindsAndEndsWhenBought) {
  FirstStartWith(kServersOffers);
  EXPECT_EQ(Now().menu, "MainMenu");
  EXPECT_FALSE(ButtonShown());
  // The first start saves the offer but neither shows it nor schedules a reminder; both wait for
  // the next start.
  EXPECT_TRUE(Saved().OfferExist());
  EXPECT_THAT(Reminders(), IsEmpty());

  StartWith(kServersOffers);
  EXPECT_EQ(Now().menu, "OfferMenu");
  EXPECT_EQ(OfferMenu::Get().CoinCountLabel->Text(), Fa::faConvert("بسته 2500 سکه"));
  EXPECT_EQ(OfferMenu::Get().PriceLabel->Text(),
            Fa::faConvert("فقط " + PriceText(24900) + " تومان"));
  Shot("special_offer");
  const std::vector<Reminder> reminders = Reminders();
  ASSERT_EQ(reminders.size(), 3);
  // The offer runs 48 hours, or 172800 seconds, and each reminder fires when the time it names is
  // left: 172800 - 86400 = 86400, 172800 - 3600 = 169200 and 172800 - 1800 = 171000.
  const struct {
    QString text;
    double in_seconds;
  } expected[] = {{LeftText(24, "ساعت"), 86400},
                  {LeftText(1, "ساعت"), 169200},
                  {LeftText(30, "دقیقه"), 171000}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(reminders[i].text, expected[i].text);
    // Allows for the seconds that pass between scheduling and reading.
    EXPECT_NEAR(reminders[i].in_seconds, expected[i].in_seconds, 5);
  }

  Play("back; wait 1");
  EXPECT_EQ(Now().menu, "MainMenu");
  EXPECT_TRUE(ButtonShown());
  // The stand-in's clock runs on while the game starts, a slow start may take some seconds.
  EXPECT_TRUE(MainMenu::Get().SpecialOfferBtn->TimerLabel->Text().trimmed().startsWith("47:59:"))
      << MainMenu::Get().SpecialOfferBtn->TimerLabel->Text().toStdString();
  Shot("main_menu_special_offer");

  // Raises the finish event for a one-time pack, which every listener hears; the offer has to
  // compare the sku before it ends itself.
  OnPurchaseFinishCallback().Raise("korvel_coin_ono_19900t_1");
  Wait(1.1);
  EXPECT_TRUE(ButtonShown()) << "Only the special offer's purchase ends it";

  Tap("OnPointerClick");
  WaitForMenu("OfferMenu");
  Tap("OnOkClick");
  Tap("PayOk");
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), Text(Texts::PH_CoinAdded) + " 2500");
  EXPECT_EQ(CurrentProfile().Wallet.Coin, kStartingCoins + 2500);
  EXPECT_THAT(analytics->design_events, Contains("msg:sp:welcome_2500:0:click"));
  Wait(1.1);
  EXPECT_FALSE(ButtonShown());
  // The saved record has to go too, or the offer would return at the next start.
  EXPECT_FALSE(Saved().OfferExist());
  Tap("OnOkClick");
  WaitForMenu("MainMenu");

  // The server lists it still, for the time it has left, but it has ended here.
  StartWith(kServersOffers);
  EXPECT_EQ(Now().menu, "MainMenu");
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(Offers().OfferProfile.OfferExist());
}

// Over a main menu that is already up, the queue shows the offer the moment it is queued.
TEST_F(SpecialOfferScenario, AnOfferWhoseStartReplyComesAfterTheMainMenuShowsAllTheSame) {
  FirstStartWith(kServersOffers);
  // Uses Start() directly: StartWith would wait for the delayed reply and miss the main menu being
  // up before it. The delay applies to one reply.
  before_scene = [](Platform&, standin::StandIn* servers) {
    servers->PatchStartReply(kServersOffers);
    servers->AnswerLate("/users/app/v2/app/init", std::chrono::seconds(3), 1);
  };
  Start();
  WaitForMenu("OfferMenu");
  EXPECT_TRUE(Offers().SpIsRunning);
  Play("back; wait 1");
  EXPECT_TRUE(ButtonShown());
}

TEST_F(SpecialOfferScenario, EachLaterStartShowsItAgainAndRemindsOfWhatIsLeft) {
  FirstStartWith(kServersOffers);
  StartWith(kServersOffers);
  // Kept to show that a later start does not grant the full time again although the server lists
  // the offer anew.
  const double expiry = Saved().Offer->expire_time;
  Play("back");
  Stop();
  StartWith(kServersOffers);
  EXPECT_EQ(Now().menu, "OfferMenu");
  EXPECT_EQ(Saved().Offer->expire_time, expiry);
  EXPECT_EQ(Reminders().size(), 3);  // Every start cancels those of the run before.
}

TEST_F(SpecialOfferScenario, AnOfferThatRunsOutWhileShownIsWithdrawnAndNeverComesBack) {
  // Lasts 5 seconds, so the wait below outlives it while its popup is open.
  const QString offer = R"({"id":"short","oid":"s1","sku":"a_spo_b","et":5,"cc":300,"pr":"9"})";
  StartRegisteredWith(offer);
  EXPECT_EQ(Now().menu, "OfferMenu");
  Wait(5);
  EXPECT_EQ(Now().menu, "MainMenu");
  // The button is disabled as well as the menu closed, so the expired offer cannot be bought.
  EXPECT_FALSE(OfferMenu::Get().BuyBtn->IsInteractable());
  EXPECT_FALSE(ButtonShown());
  // The id is remembered after the end. The server then lists the same offer with a fresh 5
  // seconds, and this entry is what keeps it away.
  EXPECT_THAT(Saved().EndedOffers, ElementsAre("short"));

  StartWith(R"({"msg":[],"so":[)" + offer + "]}");
  EXPECT_EQ(Now().menu, "MainMenu");
  EXPECT_FALSE(Offers().OfferProfile.OfferExist());
}

TEST_F(SpecialOfferScenario, AnOfferThatCannotBeSoldOrTimedIsNotKept) {
  // "et" is the duration and "ln" lists the seconds left at which to remind. With a duration of
  // 3600, the values -600 and 0 fall after or at the end, and 3600 and 7200 at or before the
  // beginning, so 120 alone survives as "2 minutes".
  const struct {
    const char* name;
    QString offer;
    bool kept;
    QStringList reminders;
  } cases[] = {
      {"sound",
       R"({"id":"x","sku":"a_spo_b","et":7200,"cc":10,"pr":"1","ln":[3600]})",
       true,
       {LeftText(1, "ساعت")}},
      {"reminders at, after or beyond the end",
       R"({"id":"x","sku":"a_spo_b","et":3600,"cc":10,"pr":"1","ln":[-600,0,3600,7200,120]})",
       true,
       {LeftText(2, "دقیقه")}},
      {"no duration", R"({"id":"x","sku":"a_spo_b","et":0,"cc":10,"pr":"1"})", false, {}},
      {"a negative one", R"({"id":"x","sku":"a_spo_b","et":-60,"cc":10,"pr":"1"})", false, {}},
      {"over a year",
       R"({"id":"x","sku":"a_spo_b","et":1e12,"cc":10,"pr":"1","ln":[60]})",
       false,
       {}},
      {"nothing in it", R"({"id":"x","sku":"a_spo_b","et":60,"cc":0,"pr":"1"})", false, {}},
      {"less than nothing", R"({"id":"x","sku":"a_spo_b","et":60,"cc":-5,"pr":"1"})", false, {}},
      {"nothing to buy", R"({"id":"x","sku":" ","et":60,"cc":10,"pr":"1"})", false, {}},
      {"no id", R"({"id":"","sku":"a_spo_b","et":60,"cc":10,"pr":"1"})", false, {}},
  };
  for (const auto& [name, offer, kept, reminders] : cases) {
    SCOPED_TRACE(name);
    // The cases share the id "x", so each gets a device of its own; an offer kept by one would
    // otherwise affect the next.
    UseDevice(name);
    StartRegisteredWith(offer);
    EXPECT_EQ(Now().menu, kept ? "OfferMenu" : "MainMenu");
    EXPECT_EQ(Offers().OfferProfile.OfferExist(), kept);
    EXPECT_EQ(ReminderTexts(), reminders);
  }
}

TEST_F(SpecialOfferScenario, AKeptEndBeyondAnyOfferOrADamagedRecordIsNoOffer) {
  // The first record is well formed but ends impossibly late; the second is not JSON at all. Both
  // have to be treated as no offer.
  for (const QString& saved :
       {QString(R"({"Offer":{"id":"x","sku":"a_spo_b","expiration_duration":60,"expire_time":1e15,)"
                R"("currencies":[{"Amount":5,"CurrencyId":0,"TotalAmount":0}]}})"),
        QString("not an offer")}) {
    SCOPED_TRACE(saved.toStdString());
    UseDevice(saved.left(8));
    FirstStartWith(R"({"msg":[],"ui":{"offers":null}})");
    // Stopped before the record is replaced, so that the running game cannot write its own over
    // it.
    Stop();
    GivenProfile(
        [&](Profile&) { StorageManager::Save(StorageManager::SpecialOfferProfile, saved); });
    AllowWarning("FromJson");
    // The server lists no offer here, so a popup, button or reminder could come from the damaged
    // record alone.
    StartWith(R"({"msg":[],"so":[]})");
    EXPECT_EQ(Now().menu, "MainMenu");
    EXPECT_FALSE(ButtonShown());
    EXPECT_THAT(Reminders(), IsEmpty());
  }
}

}  // namespace
}  // namespace korvel
