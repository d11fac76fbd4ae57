/*
 * Feeds messages to the popup queue, reads the dialogs that come up, answers them, and checks what
 * the answers did to coins, seen ids, analytics events and opened links. Messages arrive either
 * inside the server's start reply, which has to be patched before the scene starts, or straight
 * through the queue once the game runs. A test may start the game twice, and what the first run
 * stored in the profile then decides what the second one shows. Waiting for a popup and answering
 * it are separate steps, so most tests alternate between the two.
 */
#include "core/dialog/message_menu.h"
#include "core/text/fa.h"
#include "hub/main_menu/main_menu.h"
#include "hub/messages/message_manager.h"
#include "modes/campaign/campaign_manager.h"
#include "online/online_manager.h"
#include "rewards/ads/ad_banner_manager.h"
#include "support/game_test.h"
#include "support/pictures.h"

namespace korvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class PopupMessages : public GameTest {
 protected:
  // A player who has been here before, and has an account.
  void GivenReturningPlayer() {
    GivenProfile();
    Start();
  }

  // The expiry is raw JSON pasted in unescaped, so it must be a complete value. With the default
  // the patch reads {"msg":[...],"exp":{}}.
  void StartWith(const std::vector<MsgClass>& messages, const QString& expiry = "{}") {
    const QString patch = R"({"msg":)" + ToJson(messages) + R"(,"exp":)" + expiry + '}';
    // The patch is captured by value because the hook runs during the start, when the reply must
    // already be changed.
    before_scene = [patch](Platform&, standin::StandIn* servers) {
      servers->PatchStartReply(patch.toStdString());
    };
    Start();
  }

  QString Serve(const std::string& path, const std::string& bytes) {
    return QString::fromStdString(driver->StandIn()->Serve(path, bytes));
  }

  // Waits for the next popup, and gives its text. Empty when none comes.
  QString Next() {
    // The first wait gives the game time to send its requests, the last one gives it time to turn
    // their results into a dialog.
    Wait(1);
    WaitForRequests();
    Wait(1);
    return DialogText();
  }

  // Answers the popups that come with the back key, and gives their texts.
  QStringList DismissAll() {
    QStringList texts;
    // The size is tested before Next(), so after ten popups the loop stops without waiting for
    // another. This ends the test when a popup keeps coming back. The text is stored before the
    // back key closes the dialog.
    for (QString text; texts.size() < 10 && !(text = Next()).isEmpty(); Play("back")) texts += text;
    return texts;
  }

  static MessageManager& Queue() { return *MessageManager::Instance; }
  static MessageMenu& Box() { return MessageMenu::Get(); }
  static int Coins() { return CurrentProfile().Wallet.Coin; }
  static QString GiftNotice(int coins) {
    return Text(Texts::MsgMenu_GiftAdded) + ' ' + QString::number(coins);
  }
};

TEST_F(PopupMessages, EachShowsOnceUnlessItRepeats) {
  GivenReturningPlayer();
  const std::vector<MsgClass> messages = {{.Id = 7, .Message = "once"},
                                          {.Id = 7, .Message = "same id"},
                                          {.Id = 8, .Message = "daily", .IsRepeat = 1}};
  // Of the two entries with id 7 the first wins, so "same id" never appears.
  StartWith(messages);
  EXPECT_THAT(DismissAll(), ElementsAre("once", "daily"));
  EXPECT_THAT(analytics->design_events, Contains("msg:seen:id_7:v6.0"));

  StartWith(messages);
  EXPECT_THAT(DismissAll(), ElementsAre("daily"));
  // Id 8 was shown on both starts but is not recorded, because it repeats. Only ids that must not
  // come again are kept.
  EXPECT_THAT(CurrentProfile().Message.SeenMessageIds, ElementsAre(7));
}

TEST_F(PopupMessages, TheyWaitForTheMainMenu) {
  GivenReturningPlayer();
  Tap("ExitGameBtn");
  Queue().OnMessageRecive({{.Id = 2, .Message = "news"}});
  Wait(1);
  EXPECT_EQ(Now().menu, "ExitMenu");
  // A message is marked as seen when it is shown, not when it is received. Marking it earlier
  // would lose it if the player quit from this menu.
  EXPECT_THAT(CurrentProfile().Message.SeenMessageIds, IsEmpty());
  Tap("OnCancelClick");
  EXPECT_EQ(Next(), "news");
}

TEST_F(PopupMessages, AGiftPaysOnceWhateverTheServerAsks) {
  GivenReturningPlayer();
  const MsgClass gift{.Id = 3,
                      .Title = "هدیه یلدا",
                      .Message = "شب یلدا مبارک!>۵۰ سکه برای شما",
                      .IsRepeat = 1,
                      .Gift = 50,
                      .DontCloseOnOk = true};
  // The same gift comes twice and asks to repeat, and an entry with id -1 carries 9 coins. Neither
  // the copy nor the entry without an id may show or pay, so the total ends at 50 above the start.
  const std::vector<MsgClass> messages = {
      gift, gift, {.Id = -1, .Message = "no id", .Gift = 9}, {.Id = 4, .Message = "after"}};
  StartWith(messages);
  EXPECT_EQ(Next(), Fa::FaConvertWithLine(gift.Message));
  Shot("message_gift");
  // Showing the gift pays nothing yet; the coins come with OK.
  EXPECT_EQ(Coins(), kStartingCoins);
  Tap("OnOkClick");
  // The gift stays open on OK, so a second tap straight after the first must not pay again.
  driver->Tap("OnOkClick");
  EXPECT_EQ(Next(), GiftNotice(50));
  Shot("message_gift_added");
  Tap("OnOkClick");
  EXPECT_THAT(DismissAll(), ElementsAre("after"));

  StartWith(messages);
  // The gift stays away in spite of IsRepeat, since it has been paid, and "after" has been seen.
  EXPECT_THAT(DismissAll(), IsEmpty());
  EXPECT_EQ(Coins(), kStartingCoins + 50);
}

TEST_F(PopupMessages, NoNoticeFollowsAGiftThatWasNotPaid) {
  GivenReturningPlayer();
  StartWith({{.Id = 3, .Message = "link", .Url = "https://example.com", .Gift = 5},
             {.Id = 4, .Message = "refused", .Gift = 50}});
  // The back key declines both gifts, so no notice stands between them. The order matters here:
  // "refused" comes first although it is listed second.
  EXPECT_THAT(DismissAll(), ElementsAre("refused", "link"));
  EXPECT_EQ(Coins(), kStartingCoins);
}

TEST_F(PopupMessages, ANewPlayerGetsAGiftOnALaterStart) {
  // No profile is given before this start, so the player is new and the gift is held back.
  Start();
  const MsgClass gift{.Id = 3, .Message = "gift", .Gift = 50};
  Queue().OnMessageRecive({gift});
  EXPECT_THAT(DismissAll(), IsEmpty());

  GivenProfile();
  StartWith({gift});
  EXPECT_THAT(DismissAll(), ElementsAre("gift"));
}

TEST_F(PopupMessages, CoinsAreCreditedAtOnceAndTakenInSilence) {
  GivenReturningPlayer();
  Queue().AddGiftMessage(20);
  EXPECT_EQ(Coins(), kStartingCoins + 20);
  Queue().AddGiftMessage(-30);
  EXPECT_EQ(Coins(), kStartingCoins - 10);
  // The lowest int has no positive counterpart, so code that negates the amount would overflow.
  // The balance must stop at zero instead of going negative.
  Queue().AddGiftMessage(std::numeric_limits<int>::min());
  EXPECT_EQ(Coins(), 0);
  // Of the three changes only the +20 is announced.
  EXPECT_THAT(DismissAll(), ElementsAre(GiftNotice(20)));
}

TEST_F(PopupMessages, OkOpensAHarmlessLinkOrShares) {
  GivenReturningPlayer();
  // The file link is refused with a warning, which is expected in this test.
  AllowWarning("Refused to open");
  StartWith({{.Id = 2, .Message = "declined", .Url = "https://example.com/no"},
             {.Id = 3, .Message = "program", .Url = "file:///bin/sh"},
             {.Id = 4, .Message = "link", .Url = "https://example.com/news"},
             {.Id = 5, .Message = "share", .Share = "بیا بازی"}});
  // One answer for each message, in the order they are shown: the first is declined, the others
  // accepted. Next() is called only to wait for the popup.
  for (const char* answer : {"OnCancelClick", "OnOkClick", "OnOkClick", "OnOkClick"}) {
    Next();
    Tap(answer);
  }
  EXPECT_THAT(Desktop::OpenedLinks(), ElementsAre("https://example.com/news"));
  ASSERT_EQ(Desktop::Shares().size(), 1);
  EXPECT_EQ(Desktop::Shares()[0].text, "بیا بازی");
  EXPECT_THAT(analytics->design_events,
              testing::IsSupersetOf({"msg:viewUrlMsg:https://example.:v6.0",
                                     "msg:openUrl:https://example.:v6.0", "msg:share:5:v6.0"}));
}

TEST_F(PopupMessages, TheScreenThatOkOpensComesBeforeTheNextMessage) {
  GivenReturningPlayer();
  StartWith({{.Id = 2, .Message = "coins", .DontCloseOnOk = true, .BtnConfig = "gift"},
             {.Id = 3, .Message = "duel", .BtnConfig = "online"},
             {.Id = 4, .Message = "last", .BtnConfig = "gift"}});
  EXPECT_EQ(Next(), "coins");
  Tap("OnOkClick");
  EXPECT_EQ(Next(), Text(Texts::Online_ComingSoon));
  Play("back");
  EXPECT_EQ(Next(), "duel");
  Tap("OnOkClick");
  // The lock message is the answer to OK on "duel", and it has to come before "last", which is
  // already waiting.
  EXPECT_THAT(DismissAll(), ElementsAre(Text(Texts::Online_LockMessage), "last"));
  // Only "duel" has the "online" button, so it alone is passed on to the online mode.
  EXPECT_EQ(OnlineManager::Instance->Messages.size(), 1);
}

TEST_F(PopupMessages, EntriesWithNothingToShowHoldUpNoOther) {
  // Until the campaign's state is known, its messages wait: the stand-in runs none.
  before_scene = [](Platform&, standin::StandIn* servers) {
    // Has to be set before the start below, which runs the hook.
    servers->SetCampaign(R"({"Id": ""})");
  };
  GivenReturningPlayer();
  Queue().AddDailyRewardMessage();
  Queue().AddBillboardMessage(9);
  Queue().OnMessageRecive({{.Id = 2, .Type = DialogBoxTypeEnum::SpecialOffer},
                           {.Id = 3, .Message = "campaign", .BtnConfig = "campaign"},
                           {.Id = 4, .Message = "news"}});
  // The reward, the billboard and the special offer have nothing to show and are passed over,
  // while the campaign message is held back. None of them may block "news".
  EXPECT_THAT(DismissAll(), ElementsAre("news"));

  CampaignManager::Instance->CampaignStat = CampaignStatEnum::Running;
  // Changing the state alone is not relied on to release the held message; this call looks through
  // the waiting ones again.
  Queue().CheckPendingServiceMessages();
  EXPECT_THAT(DismissAll(), ElementsAre("campaign"));
}

TEST_F(PopupMessages, AMessageSentBackToWaitKeepsItsTextAndGetsItsPicture) {
  GivenReturningPlayer();
  Queue().OnMessageRecive({{.Id = 2,
                            .Message = "سلام",
                            .ImgUrl = Serve("/a", PictureFile(11)),
                            .BtnConfig = "online"}});
  AdBannerManager::Instance->IsBillboardCheckPending = true;
  // With the billboard check pending, the message goes back to waiting instead of being shown.
  Queue().CheckAndShow();
  EXPECT_EQ(Next(), "");

  AdBannerManager::Instance->IsBillboardCheckPending = false;
  Queue().CheckPendingServiceMessages();
  // The text must be converted exactly once, however often the message went through the queue.
  EXPECT_EQ(Next(), Fa::faConvert("سلام"));
  EXPECT_EQ(Box().Img->GetSprite().image.width(), 11);
  // Waiting and being queued again must not hand the message to the online mode a second time.
  EXPECT_EQ(OnlineManager::Instance->Messages.size(), 1);
}

TEST_F(PopupMessages, EachWaitsForItsOwnPictureAndIsDroppedWithoutOne) {
  GivenReturningPlayer();
  const QString slow = Serve("/slow", PictureFile(11));
  driver->StandIn()->AnswerLate("/slow", std::chrono::minutes(1));
  // Chopping the last letter gives an address at which nothing was served, so this picture cannot
  // load.
  Queue().OnMessageRecive({{.Id = 2, .Message = "missing", .ImgUrl = slow.chopped(1)},
                           {.Id = 3, .Message = "first", .ImgUrl = slow}});
  Queue().OnMessageRecive({{.Id = 4, .Message = "junk", .ImgUrl = Serve("/junk", "<html>")},
                           {.Id = 5, .Message = "second", .ImgUrl = Serve("/b", PictureFile(22))}});
  WaitUntil([&] { return analytics->design_events.contains("msg:imgdl:id_5:v6.0"); });
  // The picture of id 5 has arrived, yet its message does not overtake id 3, which is still
  // waiting for its own.
  EXPECT_EQ(Now().menu, "MainMenu");

  driver->StandIn()->ClearFaults();
  EXPECT_EQ(Next(), "first");
  // The widths tell the pictures apart: 11 belongs to "first" and 22 to "second".
  EXPECT_EQ(Box().Img->GetSprite().image.width(), 11);
  Play("back");
  EXPECT_EQ(Next(), "second");
  EXPECT_EQ(Box().Img->GetSprite().image.width(), 22);
  // The dropped messages, 2 and 4, are not marked as seen.
  EXPECT_THAT(CurrentProfile().Message.SeenMessageIds, ElementsAre(3, 5));
}

TEST_F(PopupMessages, EveryLayoutCanBeAnswered) {
  GivenReturningPlayer();
  const QString wide = Serve("/wide", Encoded(Sprite("seasons/island_1").Render({600, 400})));
  // Square in spite of its name, and encoded as JPEG, unlike the wide one.
  const QString tall = Serve("/tall", Encoded(Sprite("menu/share").Render({900, 900}), "jpeg"));
  const QString title = "فصل تازه رسید";
  const QString text = "صد مرحله تازه>در انتظار شماست!";
  const QString long_text =
      QString("هر روز کلمه‌های تازه بسازید و سکه بگیرید>")
          .repeated(14);
  const std::pair<const char*, MsgClass> layouts[] = {
      {"title", {.Title = title, .Message = text, .Btn = "برویم-بعدا"}},
      {"picture", {.Title = title, .Message = text, .ImgUrl = wide}},
      {"picture_alone", {.Title = title, .ImgUrl = tall}},
      {"mascot", {.Title = title, .Message = text, .ShwRuv = 1}},
      {"long_text", {.Title = title, .Message = long_text}},
      {"long_text_mascot", {.Title = title, .Message = long_text, .ShwRuv = 1}},
      {"everything", {.Title = title, .Message = long_text, .ImgUrl = wide, .ShwRuv = 1}},
  };
  for (auto [name, message] : layouts) {
    // No layout sets an id, so all share the default one. Without the repeat flag the first would
    // keep the others from showing. The loop works on copies, as the table is const.
    message.IsRepeat = 1;
    Queue().OnMessageRecive({message});
    EXPECT_EQ(Next(), Fa::FaConvertWithLine(message.Message)) << name;
    EXPECT_EQ(Box().KorvelCharacter->isVisible(), message.ShowKorvel()) << name;
    Shot(QString("message_") + name);
    Tap("OnOkClick");
  }
}

TEST_F(PopupMessages, AnUpgradeNoticeLeadsToTheStoreAndPlayGoesOn) {
  GivenReturningPlayer();
  StartWith({{.Id = 2, .Message = "news"}},
            R"({"exp":true,"inf":{"Definition":"نسخه تازه بازی>آماده دریافت است."}})");
  // Waits until the notice is up, so that the picture shows it.
  Next();
  Shot("upgrade_notice");
  Tap("OnOkClick");
  EXPECT_THAT(Desktop::OpenedLinks(), ElementsAre(testing::Truly([](const QString& link) {
                return link.endsWith("com.Quelltarrow.Korvel");
              })));
  EXPECT_THAT(DismissAll(), ElementsAre("news"));
  EXPECT_FALSE(Runtime::Get().HasQuit());
}

TEST_F(PopupMessages, AForcedUpgradeLeavesNoWayOn) {
  const QString notice = "برای ادامه بازی>نسخه تازه را نصب کنید.";
  for (const bool upgrade : {true, false}) {
    GivenReturningPlayer();
    // Both the gift notice and the message are queued before the forced notice, which has to
    // displace them.
    Queue().AddGiftMessage(5);
    Queue().OnMessageRecive({{.Id = 2, .Message = "gift", .Gift = 50}});
    Wait(1);
    Queue().AddForceExpireMessage(notice);
    EXPECT_EQ(Next(), Fa::FaConvertWithLine(notice));
    Shot("upgrade_forced");

    // Three ways around the notice: the back key, another notice and opening the main menu
    // directly. After each of them the forced notice must be on screen again.
    const Action escapes[] = {[&] { Play("back"); }, [] { ShowNotice(Texts::AnErrorOccurred); },
                              MainMenu::Show};
    for (const Action& escape : escapes) {
      escape();
      EXPECT_EQ(Next(), Fa::FaConvertWithLine(notice));
    }
    EXPECT_THAT(CurrentProfile().Message.SeenMessageIds, IsEmpty());
    EXPECT_FALSE(Runtime::Get().HasQuit());
    // Both answers quit the game, but only OK opens the store. The second pass expects no links,
    // so the one opened in the first must be gone after the new start.
    Tap(upgrade ? "OnOkClick" : "OnCancelClick");
    EXPECT_TRUE(Runtime::Get().HasQuit());
    EXPECT_EQ(Desktop::OpenedLinks().size(), upgrade ? 1 : 0);
  }
}

}  // namespace
}  // namespace korvel
