/*
 * Tests the support, policy and language menus by what they hand to the desktop and report to
 * their callback. StartAndOpen shows a menu for a registered player and collects its answers, and
 * ExpectSent takes apart the link that was opened.
 */
#include <QUrlQuery>

#include "account/support/language_menu.h"
#include "account/support/policy_menu.h"
#include "account/support/support_menu.h"
#include "support/account_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;

class SupportMenusTest : public AccountTest {
 protected:
  template <class T>
  void StartAndOpen() {
    StartRegistered();
    T::InitAndShowMenu([this](bool ok) { answers.push_back(ok); }, {}, /*close_on_ok=*/true);
    Wait(1);
  }

  static void ExpectSent(const QString& to, const QString& body) {
    // Exactly one link may be there, so a test that sends twice has to clear the list in between.
    ASSERT_THAT(Desktop::Apps().opened, testing::SizeIs(1));
    const QUrl link = Desktop::Apps().opened[0].link;
    EXPECT_EQ(link.toString(QUrl::RemoveQuery), to);
    // The body has to arrive whole: an unescaped "&" would end it after "سلام ".
    EXPECT_EQ(QUrlQuery(link).queryItemValue("body", QUrl::FullyDecoded), body);
  }

  std::vector<bool> answers;
};

TEST_F(SupportMenusTest, AMessageStartsWithTheInvitationCodeOrElseTheDevice) {
  StartAndOpen<SupportMenu>();
  Shot("support_menu");
  Tap("SmsClick");
  // Confirmed with nothing typed, which brings up a message. As one link is expected later, this
  // must not have opened any.
  Tap("OnOkClick");
  WaitForMenu("MessageMenu");
  Tap("OnOkClick");
  Answer("سلام & hi");
  ExpectSent("sms:+12025550100", "شناسه کاربر:" + Account().invitation_code + "،سلام & hi");
  EXPECT_EQ(Now().menu, "SupportMenu");

  // Without an account there is no invitation code, so the device's identifier takes its place.
  CurrentProfile().NewOnline = {};
  Desktop::Apps().opened.clear();
  Wait(1);
  Tap("EmailClick");
  Answer("کمک");
  ExpectSent("mailto:support@example.com",
             "شناسه کاربر:" + Platform::Get().device->UniqueIdentifier() + "،کمک");
}

TEST_F(SupportMenusTest, ThePolicyOpensItsPagesAndWaitsToBeAccepted) {
  StartAndOpen<PolicyMenu>();
  Shot("policy_menu");
  Play("tap TermOfServiceBtn; wait 1; tap PrivacyPolicytBtn; wait 1; back; tap AcceptBtn; wait 1");
  EXPECT_THAT(Desktop::OpenedLinks(), ElementsAre("https://example.com/terms-of-service/",
                                                  "https://example.com/privacy_policy/"));
  // Neither the links nor the back key count as an answer.
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(Now().menu, "PolicyMenu");
}

TEST_F(SupportMenusTest, TheLanguageMenuTellsWhetherTheFirstWasChosen) {
  StartAndOpen<LanguageMenu>();
  Shot("language_menu");
  Play("back; tap OnSelectLanguage#0; tap OnSelectLanguage#1; wait 1");
  // The back key gives no answer. The first language gives true, the second false.
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_EQ(Now().menu, "LanguageMenu");
}

}  // namespace
}  // namespace korvel
