/*
 * Plays taps, back keys and waits against dialogs and the loading panel, then checks the order of
 * the callbacks and which menu is left on top. Logged builds dialogs that append their name with
 * ":ok", ":no" or ":closed" to one shared list, so a single comparison covers both what happened
 * and when. The dialogs go through the one MessageMenu, so showing a second while the first is
 * open or closing affects the first. The lengths of the waits matter, because a moving dialog
 * ignores input.
 */
#include "core/chrome/loading_panel.h"
#include "core/dialog/exit_menu.h"
#include "core/dialog/message_menu.h"
#include "core/menus/menu_manager.h"
#include "core/text/fa.h"
#include "engine/animation/tween.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using enum DialogBoxTypeEnum;
using testing::ElementsAre;

class MenuTest : public GameTest {
 protected:
  MenuTest() {
    GivenProfile();
    Start();
  }

  // A dialog that writes what happens to it into `log`.
  Dialog Logged(const QString& name, DialogBoxTypeEnum type = Confirm) {
    // The lambdas copy name, because they run long after the caller's string may be gone.
    return {.message = name,
            .type = type,
            .callback = [=, this](bool ok) { log += name + (ok ? ":ok" : ":no"); },
            .on_close = [=, this] { log += name + ":closed"; }};
  }

  static MessageMenu& Box() { return MessageMenu::Get(); }

  QStringList log;
};

TEST_F(MenuTest, ADialogTakesNoAnswerWhileItMovesAndClosesAfterItsAnswer) {
  Box().Show(Logged("a"));
  // After 0.3 seconds the dialog is still opening, so neither the back key nor the tap counts.
  Play("wait 0.3; back; tap OnOkClick");
  EXPECT_THAT(log, ElementsAre());
  // Killing the tweens must not leave the dialog deaf: after another 0.3 seconds it takes its
  // answer.
  Tween::KillAll();
  // The back key falls into the closing movement and adds no second answer. The close is reported
  // between 0.3 and 0.4 seconds after the tap.
  Play("wait 0.3; tap OnOkClick; back; wait 0.3");
  EXPECT_THAT(log, ElementsAre("a:ok"));
  Wait(0.1);
  EXPECT_THAT(log, ElementsAre("a:ok", "a:closed"));
  EXPECT_EQ(Now().menu, "MainMenu");
}

TEST_F(MenuTest, ADialogCanRefuseToCloseOrToBeCancelled) {
  Dialog dialog = Logged("a");
  dialog.close_on_ok = false;
  dialog.lock_cancel_and_back = true;
  Box().Show(dialog);
  // The lock silences both the back key and the cancel button, and OK answers without closing, so
  // the log holds no "a:closed".
  Play("wait 1; back; tap OnCancelClick; tap OnOkClick; wait 1");
  EXPECT_THAT(log, ElementsAre("a:ok"));
  EXPECT_EQ(Now().menu, "MessageMenu");
}

TEST_F(MenuTest, ShowingDuringACloseCompletesTheCloseFirst) {
  Box().Show(Logged("a"));
  // The back key answers no and starts the close, which is unfinished 0.1 seconds later when b is
  // shown.
  Play("wait 1; back; wait 0.1");
  Box().Show(Logged("b"));
  Play("wait 1; tap OnOkClick; wait 1");
  EXPECT_THAT(log, ElementsAre("a:no", "a:closed", "b:ok", "b:closed"));
  EXPECT_EQ(Now().menu, "MainMenu");
}

TEST_F(MenuTest, ADialogShownOverAnotherTakesTwoClosesButIsAnsweredOnce) {
  Box().Show(Logged("a"));
  Wait(1);
  Box().Show(Logged("b"));
  Play("wait 1; tap OnOkClick; wait 1; tap OnOkClick; wait 1");
  // Dialog a loses its box to b and is closed without an answer. OK is tapped twice, yet "b:ok"
  // appears once.
  EXPECT_THAT(log, ElementsAre("a:closed", "b:ok", "b:closed"));
  EXPECT_EQ(Now().menu, "MainMenu");
}

TEST_F(MenuTest, AnAnswerMayLeadToAnotherDialog) {
  Dialog first = Logged("a");
  // Replaces the logging callback, so the log has no "a:ok"; "a:closed" must still come before the
  // answer to b.
  first.callback = [this](bool) { Box().Show(Logged("b")); };
  Box().Show(first);
  Play("wait 1; tap OnOkClick; wait 1; tap OnOkClick; wait 1");
  EXPECT_THAT(log, ElementsAre("a:closed", "b:ok", "b:closed"));
  EXPECT_EQ(Now().menu, "MainMenu");
}

TEST_F(MenuTest, APopupCoveredWhileItClosesStillLeavesTheStack) {
  Dialog dialog = Logged("a");
  // The exit menu covers the box while it closes. If the box stayed on the stack, the single back
  // key below would lead to it and not to the main menu.
  dialog.callback = [](bool) { ExitMenu::InitAndShowMenu({}, {}, /*close_on_ok=*/true); };
  Box().Show(dialog);
  Play("wait 1; tap OnOkClick; wait 1");
  EXPECT_EQ(Now().menu, "ExitMenu");
  Play("back; wait 1");
  EXPECT_EQ(Now().menu, "MainMenu");
}

TEST_F(MenuTest, TheTypeChoosesTheButtons) {
  const struct {
    DialogBoxTypeEnum type;
    QString custom;
    QString ok;
    QString no;
    bool can_cancel;
  } cases[] = {
      {Message, "", Text(Texts::MsgMenu_Ok), "", false},
      {static_cast<DialogBoxTypeEnum>(99), "", Text(Texts::MsgMenu_Ok), "", false},
      {Confirm, "", Text(Texts::Yes), Text(Texts::No), true},
      {Confirm, "ثبت-بعدا-هرگز", Fa::faConvert("ثبت"), Fa::faConvert("بعدا"), true},
      {Confirm, "ثبت", Fa::faConvert("ثبت"), Text(Texts::No), true},
      {ForceUpgradeConfirm, "ثبت", Text(Texts::MsgMenu_Update), Text(Texts::MsgMenu_Exit), true},
      {HintCoin, "", Text(Texts::MsgMenu_IncCoin), "", true},
  };
  // The unknown type 99 is laid out like Message. A custom label is split at its dashes: the first
  // part goes to OK, the second to No and a third is dropped, while a missing second part leaves
  // the default No. ForceUpgradeConfirm ignores the label.
  for (const auto& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.type));
    Box().Show({.message = "?", .type = each.type, .confirm_btn_label = each.custom});
    Wait(1);
    EXPECT_EQ(Box().ConfirmOkLabel->Text(), each.ok);
    EXPECT_EQ(Box().ConfirmNoLabel->Text(), each.no);
    // HintCoin has an empty label here but can be cancelled, so the text does not tell whether the
    // button works.
    EXPECT_EQ(CanTap("OnCancelClick"), each.can_cancel);
    Play("tap OnOkClick; wait 1");
  }
}

TEST_F(MenuTest, EveryLayoutCanBeAnswered) {
  for (const auto& [type, name] : {std::pair{NoInternet, "dialog_no_connection"},
                                   {RateUs, "dialog_rate_us"},
                                   {HintCoin, "dialog_no_coins"}}) {
    Dialog dialog = Logged(name, type);
    dialog.message = Text(Texts::NotEnoughCoin);
    Box().Show(dialog);
    Wait(1);
    Shot(name);
    Play("tap OnCancelClick; wait 1");
    // Taking the log with std::exchange also empties it for the next layout.
    EXPECT_THAT(std::exchange(log, {}),
                ElementsAre(name + QString(":no"), name + QString(":closed")));
  }
}

TEST_F(MenuTest, TheLoadingPanelBlocksTouchesAndTheBackKey) {
  LoadingPanel& panel = *LoadingPanel::Instance;
  panel.Show(Text(Texts::Connecting));
  // The panel is already up, so this call must not change its text.
  panel.Show("ignored");
  Play("wait 1; back; wait 1");
  Shot("loading");
  EXPECT_EQ(panel.Label->Text(), Text(Texts::Connecting));
  EXPECT_EQ(Now().menu, "MainMenu");
  EXPECT_THAT(Now().buttons, ElementsAre());
  // One Hide undoes both calls to Show; they are not counted.
  panel.Hide();
  EXPECT_FALSE(MenuManager::Instance->LockBack());

  LoadingPanel::OnlineInstance->Show();
  panel.Show();
  EXPECT_EQ(panel.Label->Text(), Text(Texts::Loading));
  panel.Hide();
  Wait(0.1);
  EXPECT_TRUE(MenuManager::Instance->LockBack()) << "the online panel locks it again";
}

}  // namespace
}  // namespace korvel
