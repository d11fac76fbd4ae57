/*
 * Calls the functions that hand the player over to other apps and reads back what the Desktop
 * helpers recorded: links with their target package, shares and clipboard text. The fixture brings
 * the game to the main menu and then listens to the clock's pause signal, so a test can tell
 * whether the game was left and returned to. Pauses arrive only as frames run, so tests wait
 * before expecting them. Tests also swap or edit the list of installed apps between calls, which
 * changes where a link or share is aimed.
 */
#include "core/intents/intent_manager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrlQuery>

#include "engine/core/frame_clock.h"
#include "engine/scene/stage.h"
#include "hub/main_menu/main_menu.h"
#include "platform/platform_error.h"
#include "support/files.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using enum SocialNetworkType;
using testing::ElementsAre;
using testing::IsEmpty;

// Mixes Persian letters and a line break with &, %, ?, + and #, which have a meaning inside a
// link, so a missing escape would change the text that is read back.
constexpr const char* kInvitation =
    "بیا با هم کورول بازی کنیم! با کد k7m2q وارد شو & 100% جایزه بگیر؟\n"
    "https://example.com/get?a=1+2#top";

class AppsThatCannotBeListed : public DesktopApps {
  QStringList InstalledPackages() const override { throw PlatformError("denied"); }
};

class IntentTest : public GameTest {
 protected:
  IntentTest() {
    GivenProfile();
    Start();
    WaitForMenu("MainMenu");
    // Subscribed only once the menu is up, so pauses_ holds nothing from the start of the game.
    Runtime::Get().Clock().OnPause.Add(driver.get(),
                                       [this](bool paused) { pauses_.push_back(paused); });
  }

  QString PictureFile() const { return options.runtime.data_dir + "/MyImage.png"; }

  QStringList Errors() const {
    QStringList messages;
    for (const auto& error : analytics->errors) messages += error.message;
    return messages;
  }

  std::vector<bool> pauses_;
};

TEST_F(IntentTest, ComposersGetTheTextAsItWas) {
  IntentManager::Sms(kInvitation, "");
  IntentManager::Email("a&b=c", kInvitation, "help@example.com");

  ASSERT_EQ(Desktop::Apps().opened.size(), 2);
  // %D8%A8 is the UTF-8 form of the invitation's first letter.
  EXPECT_TRUE(Desktop::OpenedLinks()[0].startsWith("sms:?body=%D8%A8"));
  EXPECT_TRUE(Desktop::OpenedLinks()[1].startsWith("mailto:help@example.com?subject=a%26b%3Dc&"));
  for (const auto& opened : Desktop::Apps().opened) {
    EXPECT_EQ(QUrlQuery(opened.link).queryItemValue("body", QUrl::FullyDecoded), kInvitation);
  }
}

TEST_F(IntentTest, PagesOpenInTheirAppsWhenThoseAreInstalled) {
  const auto open_pages = [] {
    // The lambda runs twice, and each run must report only its own three links.
    Desktop::Apps().opened.clear();
    IntentManager::FireInstagramPage("korvel");
    IntentManager::FireTelegramPage("news", /*is_all_app=*/false);
    IntentManager::FireTelegramPage("news", /*is_all_app=*/true);
    QStringList pages;
    for (const auto& [link, package] : Desktop::Apps().opened) {
      // A link without a target package leaves a bare space at the end, as the expected strings
      // show.
      pages += link.toString() + ' ' + package;
    }
    return pages;
  };
  EXPECT_THAT(open_pages(), ElementsAre("https://pictures.example.com/korvel ",
                                        "https://messenger.example.com/news ",
                                        "https://messenger.example.com/news "));
  // With the apps present, pages are aimed at their packages and the picture link gains /_u/. The
  // call with is_all_app set stays without a target.
  Desktop::Apps().installed = {"com.example.messenger", "com.example.pictures"};
  EXPECT_THAT(open_pages(),
              ElementsAre("https://pictures.example.com/_u/korvel com.example.pictures",
                          "https://messenger.example.com/news com.example.messenger",
                          "https://messenger.example.com/news "));
}

TEST_F(IntentTest, ALinkPausesAndResumesTheGameOnceItsCallerHasReturned) {
  IntentManager::DisplayGamePage("com.example.game");
  MainMenu::Instance->OnDizuzClick();
  // Neither link pauses the game before control is back in the frame loop, and the two together
  // cause one pause and one resume.
  EXPECT_THAT(pauses_, IsEmpty());
  Wait(1);

  EXPECT_THAT(Desktop::OpenedLinks(), ElementsAre("https://store.example.com/app/com.example.game",
                                                  options.settings.PartnerPageUrl));
  EXPECT_THAT(pauses_, ElementsAre(true, false));
}

TEST_F(IntentTest, OnlyHarmlessLinksReachTheDesktopAndAFailedOneIsNoReturn) {
  QStringList handed_over;
  // Returning false reports that the link could not be opened, so even the one that is let through
  // must not pause the game.
  Platform::Get().apps = std::make_unique<DesktopApps>([&](const QUrl& link) {
    handed_over += link.toString();
    return false;
  });
  AllowWarning("Refused to open");
  for (const char* link : {"file:///bin/sh", "/bin/sh", "smb://host/x", "", "HTTP://example.com"}) {
    IntentManager::OpenUrl(link);
  }
  Wait(1);

  // QUrl puts the scheme in lower case, so the test for allowed schemes has to accept HTTP as
  // well.
  EXPECT_THAT(handed_over, ElementsAre("http://example.com"));
  EXPECT_THAT(pauses_, IsEmpty());
}

TEST_F(IntentTest, AShareIsAimedOnlyAtAnAppThatIsThere) {
  // Shares once as text and once as a picture, and returns the package each was aimed at.
  const auto targets = [](SocialNetworkType network) {
    IntentManager::ShareText("a", network);
    const QString of_text = Desktop::Shares().back().package;
    IntentManager::SharePicture("ui/coin", network, "a");
    return QStringList{of_text, Desktop::Shares().back().package};
  };
  EXPECT_THAT(targets(Telegram), ElementsAre("", ""));
  Desktop::Apps().installed = {"com.example.other", "com.example.messenger"};
  EXPECT_THAT(targets(Telegram), ElementsAre("com.example.messenger", "com.example.messenger"));
  // Line has no matching app in the list and None names no network, so both leave the target empty
  // although other apps are installed.
  EXPECT_THAT(targets(Line), ElementsAre("", ""));
  EXPECT_THAT(targets(None), ElementsAre("", ""));
  EXPECT_EQ(QImage(PictureFile()).size(), QSize(1024, 1024));
}

TEST_F(IntentTest, APictureThatCannotBeSharedLeavesTheText) {
  // A folder in the file's place makes writing the picture fail, so the share goes out with its
  // text alone.
  QDir().mkpath(PictureFile());
  IntentManager::SharePicture("ui/coin", None, "unwritable");
  QDir().rmdir(PictureFile());
  // The picture can be written again, but now the list of apps throws. The text is still aimed at
  // the messenger, and both failed lookups are recorded, one for the picture and one for
  // GetAppExist.
  Platform::Get().apps = std::make_unique<AppsThatCannotBeListed>();
  IntentManager::SharePicture("ui/coin", Telegram, "refused");

  using testing::FieldsAre;
  EXPECT_THAT(Desktop::Shares(), ElementsAre(FieldsAre("unwritable", "", ""),
                                             FieldsAre("refused", "", "com.example.messenger")));
  // The first message is matched by its prefix below, because the rest is not fixed here.
  ASSERT_THAT(Errors(), ElementsAre(testing::_, "6.0 | SharePicture2:denied",
                                    "6.0 | DEV_REP GetAppExist:denied"));
  EXPECT_TRUE(Errors()[0].startsWith("6.0 | SharePicture1:"));
}

TEST_F(IntentTest, TheSheetCoversTheGameAndCopiesItsText) {
  IntentManager::SharePicture("ui/app_icon", None, kInvitation);
  Wait(1);
  Shot("share_sheet");
  EXPECT_THAT(Now().buttons, ElementsAre("CopyShareText", "CloseShareSheet"));
  Tap("CopyShareText");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), kInvitation);
  // An open sheet does not count as leaving the game; the pause and resume come together once it
  // is gone.
  EXPECT_THAT(pauses_, IsEmpty());

  // Opened while the first sheet is still up. One tap on close must then uncover the menu, so the
  // sheets may not pile up.
  IntentManager::ShareText(QString(kInvitation).repeated(9), None);
  Wait(1);
  Tap("CopyShareText");
  Shot("share_sheet_text_copied");
  Tap("CloseShareSheet");
  EXPECT_TRUE(CanTap("PlayGameBtn"));
}

TEST_F(IntentTest, EveryWayOutOfTheSheetIsOneReturnToTheGame) {
  // The last way is a pause of the app itself. Its own pause and resume must serve as the return,
  // without a second pair when the sheet goes.
  for (const char* way_out : {"tap CloseShareSheet", "back", "pause; wait 5; resume"}) {
    SCOPED_TRACE(way_out);
    pauses_.clear();
    IntentManager::ShareText("a", None);
    Play(QString("wait 1;") + way_out + "; wait 1");

    EXPECT_THAT(pauses_, ElementsAre(true, false));
    EXPECT_EQ(Now().menu, "MainMenu");
    EXPECT_TRUE(CanTap("PlayGameBtn"));
  }
}

TEST_F(IntentTest, TheBackKeyIsTheGamesAgainWhenAReloadTakesTheSheetAway) {
  IntentManager::ShareText("a", None);
  // The reload removes the sheet without any of its usual ways out. If the sheet kept its hold on
  // the back key, the exit menu would not open.
  Stage::Get().ReloadScene();
  Wait(1);
  WaitForRequests();
  Play("back");
  WaitForMenu("ExitMenu");
}

}  // namespace
}  // namespace korvel
