/*
 * Checks the table of game texts: which rows are shaped or kept raw, how lines are broken, and how
 * a row is found by value or by name. One sweep visits the rows from zero to the last member, and
 * the other tests pick single rows as samples.
 */
#include "core/text/language_manager.h"

#include <gtest/gtest.h>

#include "core/text/fa.h"
#include "core/text/format.h"

namespace korvel {
namespace {

// Holds while Msg_ErrCode is the last member and values run from 0 without gaps; a member added
// after it would escape the sweep.
constexpr int kRowCount = static_cast<int>(Texts::Msg_ErrCode) + 1;

std::string Text(Texts text) { return LanguageManager::GetText(text).toStdString(); }

TEST(LanguageManagerTest, StoresEachRowAsItsKindSays) {
  EXPECT_EQ(Text(Texts::Yes), "\uFEEA\uFEE0\uFE91");
  EXPECT_EQ(LanguageManager::GetText(Texts::LEARN_WordHelp).count(u'\n'), 4);
  EXPECT_EQ(LanguageManager::GetText(Texts::CallSupport).count(u'\n'), 2);
  EXPECT_TRUE(LanguageManager::GetText(Texts::LEARN_WordHelp).contains(" \"\uFB93\uFEB3\" "));
  // These two rows come back in plain letters, unlike Yes above, which is stored shaped and
  // reversed.
  EXPECT_EQ(Text(Texts::DC_M1), "فروردین");
  EXPECT_EQ(Text(Texts::Timer_DayAnd), " {0} روز و");
}

TEST(LanguageManagerTest, AShapedFormatCanStillBeFilled) {
  // Filling the shaped row must equal shaping the filled sentence, so 3 and 12 have to land in the
  // right places after reordering.
  EXPECT_EQ(Format(LanguageManager::GetText(Texts::DC_MakeWord), 3, 12).toStdString(),
            Fa::faConvert("کلمات بین 3 تا 12 حرفی بسازید").toStdString());
}

TEST(LanguageManagerTest, NoRowIsEmptyOrShowsALineMark) {
  for (int row = 0; row < kRowCount; ++row) {
    const auto text = static_cast<Texts>(row);
    EXPECT_NE(Text(text), "") << "row " << row;
    if (text == Texts::DC_YouSuccess) continue;  // Raw: its caller breaks the lines.
    EXPECT_FALSE(LanguageManager::GetText(text).contains(u'>')) << "row " << row;
  }
}

TEST(LanguageManagerTest, AValueOutsideTheTableHasNoText) {
  // Tries the values just outside both ends of the table.
  EXPECT_EQ(Text(static_cast<Texts>(-1)), "");
  EXPECT_EQ(Text(static_cast<Texts>(kRowCount)), "");
}

TEST(LanguageManagerTest, FindsAMemberByItsExactName) {
  EXPECT_EQ(LanguageManager::Find(u"Level"), Texts::Level);
  EXPECT_EQ(LanguageManager::Find(u"Msg_ErrCode"), Texts::Msg_ErrCode);
  EXPECT_EQ(LanguageManager::Find(u"level"), std::nullopt);
}

}  // namespace
}  // namespace korvel
