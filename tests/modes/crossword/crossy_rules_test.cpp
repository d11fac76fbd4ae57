/*
 * Checks FinishableDesign, which gives back a crossword design in the letters it is played in, or
 * nothing when some answer could not be found or the grid could not be read. The designs are built
 * by hand and passed straight to the rule, with no server or running game. A case names the
 * answers expected after the letters are converted, and an empty list stands for a refusal.
 */
#include <gtest/gtest.h>

#include "modes/crossword/crossy_rules.h"
#include "support/printers.h"

namespace korvel {
namespace {

// A grid of `rows` by `columns` cells, each word given with its row, column and direction.
struct Placed {
  QString word;
  int row = 0, column = 0;
  bool across = true;
};
// Rows come first in TableSize and in Position, and direction 0 is across, 1 down. The default
// grid of 3 by 3 just holds the three-letter words used below.
CrossyLevelDataModel Design(const QString& wheel, std::vector<Placed> words, int rows = 3,
                            int columns = 3) {
  CrossyLevelDataModel design{.Id = 7, .word = wheel};
  design.Options.Pattern.TableSize = {static_cast<double>(rows), static_cast<double>(columns)};
  for (const Placed& placed : words) {
    design.Words.push_back({.word = placed.word,
                            .Pattern = {.Direction = placed.across ? 0 : 1,
                                        .Position = {static_cast<double>(placed.row),
                                                     static_cast<double>(placed.column)}}});
  }
  return design;
}

std::vector<QString> Answers(const CrossyLevelDataModel& design) { return design.GetWords(); }

TEST(CrossyRulesTest, ADesignIsPlayedOnlyWhenEveryAnswerCanBeFoundAndRead) {
  // Given by code point, because these letters look much like the Persian ones in the source and
  // the non-joiner cannot be seen at all.
  const QString kaf = QChar(0x0643), yeh = QChar(0x064A), zwnj = QChar(0x200C);
  const int largest = kLargestReadableGrid;
  // Letters are counted, not just looked up: "ببر" needs ب twice and the wheel "ابر" has it once.
  // آ and ا are swiped alike, so "آب" and "اب" would be one answer. Letters are converted before
  // answers are compared, so a word repeated in Arabic letters is refused as well.
  const struct {
    const char* what;
    CrossyLevelDataModel design;
    std::vector<QString> played;  // Empty when the design is refused.
  } cases[] = {
      {"as sent", Design("ابر", {{"بار", 0, 0}, {"ابر", 0, 2, false}}), {"بار", "ابر"}},
      {"a repeated answer", Design("ابر", {{"ابر", 0, 0}, {"ابر", 0, 2, false}}), {}},
      {"answers swiped alike", Design("آبی", {{"آب", 0, 0}, {"اب", 1, 0}}), {}},
      {"a letter the wheel lacks", Design("ابر", {{"بار", 0, 0}, {"ابن", 0, 2, false}}), {}},
      {"a letter more often than the wheel", Design("ابر", {{"ببر", 0, 0}}), {}},
      {"a first order with other letters",
       [] {
         CrossyLevelDataModel design = Design("ابر", {{"بار", 0, 0}});
         design.Options.FirstShuffle = "ارز";
         return design;
       }(),
       {}},
      // Four characters as sent, in a row of three cells.
      {"a zero-width non-joiner", Design("میخ", {{"می" + zwnj + "خ", 0, 0}}), {"میخ"}},
      {"Arabic kaf and yeh", Design("کمی", {{kaf + "م" + yeh, 0, 0}, {"کم", 1, 0}}), {"کمی", "کم"}},
      {"an answer repeated in Arabic letters",
       Design("کمی", {{kaf + "م" + yeh, 0, 0}, {"کمی", 1, 0}}),
       {}},
      {"Arabic letters on the wheel", Design(kaf + "م" + yeh, {{"کمی", 0, 0}}), {"کمی"}},
      {"the largest grid", Design("ابر", {{"ابر", 0, 0}}, largest, largest), {"ابر"}},
      {"too many rows", Design("ابر", {{"ابر", 0, 0}}, largest + 1, 3), {}},
      {"too many columns", Design("ابر", {{"ابر", 0, 0}}, 3, largest + 1), {}},
      {"a grid of a hundred", Design("ابر", {{"ابر", 0, 0}}, 100, 100), {}},
  };
  for (const auto& [what, design, played] : cases) {
    SCOPED_TRACE(what);
    const std::optional<CrossyLevelDataModel> accepted = FinishableDesign(design);
    // Checked before the answers, so that a wrongly accepted design fails even though its list of
    // answers is empty.
    ASSERT_EQ(accepted.has_value(), !played.empty());
    if (accepted) EXPECT_EQ(Answers(*accepted), played);
  }
  // The wheel, its first order and the jar's words are drawn in Persian letters too.
  CrossyLevelDataModel arabic = Design(kaf + "م" + yeh, {{"کم", 0, 0}});
  // The same three letters as the wheel in another order, so the order is accepted and its
  // conversion can be seen.
  arabic.Options.FirstShuffle = "م" + kaf + yeh;
  arabic.ExWords = {"م" + yeh};
  const std::optional<CrossyLevelDataModel> accepted = FinishableDesign(arabic);
  ASSERT_TRUE(accepted);
  // The literals here use the Persian kaf and yeh, so the comparison fails if a single Arabic one
  // is left.
  EXPECT_EQ(accepted->word, "کمی");
  EXPECT_EQ(accepted->Options.FirstShuffle, "مکی");
  EXPECT_EQ(accepted->ExWords, std::vector<QString>{"می"});
}

}  // namespace
}  // namespace korvel
