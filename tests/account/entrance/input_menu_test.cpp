/*
 * Tests the input menu by typing, pasting and pressing keys in a running game. Ask opens it with a
 * content type, and Typed reads back what the field kept, which shows the filtering and the
 * editing at the cursor. The checks at the end are plain functions and run without a game.
 */
#include "account/entrance/input_menu.h"

#include <QClipboard>
#include <QGuiApplication>

#include "account/support/support_menu.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using enum InputField::ContentType;

class InputMenuTest : public GameTest {
 protected:
  void SetUp() override {
    GivenProfile();
    Start();
  }

  void Ask(InputMenu::ContentType type) {
    InputMenu::Ask({}).Prepare({}, {}, type);
    WaitForMenu("InputMenu");
  }

  void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    driver->PressKey(Qt::Key_V, {}, Qt::ControlModifier);
  }

  static QString Typed() { return InputMenu::Instance->Value->Text(); }
};

TEST_F(InputMenuTest, AFieldKeepsWhatItsContentTypeAllows) {
  // All three get the same input. Standard keeps it but turns the Persian ۴ into 4, EmailAddress
  // also drops the Persian word and the spaces, and IntegerNumber keeps digits alone.
  for (const auto& [type, kept] : {std::pair(Standard, "می‌روم a@b.c 42"),
                                   {EmailAddress, "a@b.c42"},
                                   {IntegerNumber, "42"}}) {
    Ask(type);
    // The second typing replaces the first, so "old" must not show up in any result.
    Play("type Value old; type Value می‌روم a@b.c ۴2");
    EXPECT_EQ(Typed(), QString(kept));
  }
}

TEST_F(InputMenuTest, ALineIsEditedAtTheCursorWithoutATapFirst) {
  Ask(IntegerNumber);
  Paste(" 12 34\n");
  driver->PressKey(Qt::Key_Left);
  driver->PressKey(Qt::Key_X, "x");
  driver->PressKey(Qt::Key_Backspace);
  driver->PressKey(Qt::Key_9, "9");
  // The paste leaves "1234" and Left puts the cursor before the 4. The x is refused, Backspace
  // takes the 3, and the 9 goes in there: "124", then "1294".
  EXPECT_EQ(Typed(), "1294");

  Tap("OnOkClick");
  driver->PressKey(Qt::Key_9, "9");
  EXPECT_EQ(Typed(), "1294") << "typing went on after the button";
}

TEST_F(InputMenuTest, OnlyTheSupportMessageHasSeveralLines) {
  SupportMenu::InitAndShowMenu({}, {}, /*close_on_ok=*/true);
  Tap("EmailClick");
  WaitForMenu("InputMenu");
  Play("type Value سلام، مرحله ۱۲ باز نمی‌شود!");
  driver->PressKey(Qt::Key_Backspace);
  driver->PressKey(Qt::Key_Return, "\r");
  Paste("نسخه Korvel 6.0 را دارم.");
  // Backspace took the "!", and Return began a new line. The Persian digits stay as typed here,
  // unlike in a Standard field.
  EXPECT_EQ(
      Typed(),
      "سلام، مرحله ۱۲ باز نمی‌شود\nنسخه Korvel 6.0 را دارم.");
  Shot("support_message");

  Ask(Standard);
  Paste("a");
  driver->PressKey(Qt::Key_Return, "\r");
  // In a field of one line, Return adds nothing.
  EXPECT_EQ(Typed(), "a");
}

TEST(InputChecksTest, TheyLookOnlyAtTheRoughForm) {
  // A dot and an @ are enough, in either order.
  EXPECT_TRUE(InputMenu::IsEmail(".@"));
  EXPECT_FALSE(InputMenu::IsEmail("a@b"));
  EXPECT_FALSE(InputMenu::IsEmail("a.b"));
  // One letter among digits makes it text, while digits, a space and a sign do not.
  EXPECT_TRUE(InputMenu::IsText("1ب"));
  EXPECT_FALSE(InputMenu::IsText("۱2 !"));
  for (const int length : {10, 11, 15, 16}) {
    EXPECT_EQ(InputMenu::CheckPhoneNumInput(QString(length, '9')), length == 11 || length == 15);
  }
}

}  // namespace
}  // namespace korvel
