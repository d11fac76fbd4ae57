/*
 * Checks the board's rules as plain functions, without starting a game or a scene: the order and
 * layout of rows, the wheel, saved logs, the search for a hint, the smoothing of the line and the
 * crossword grid. Inputs are small and the expected numbers can be worked out by hand. In the
 * layouts y points up, the area is centred on the origin and words run from right to left, so a
 * word's first tile has its largest x.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLineF>
#include <QRectF>

#include "board/letters/line_smoother.h"
#include "board/letters/wheel_layout.h"
#include "board/level/design_rules.h"
#include "board/level/hint_search.h"
#include "board/tiles/crossword_grid.h"
#include "board/tiles/row_layout.h"
#include "support/printers.h"

namespace korvel {
namespace {

using testing::ElementsAre;

// Sorting and row layout depend on lengths alone, so filler letters are enough.
std::vector<QString> WordsOfLengths(const std::vector<int>& lengths) {
  std::vector<QString> words;
  for (const int length : lengths) words.emplace_back(length, 'x');
  return words;
}

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "is at " << arg.x() << ", " << arg.y();
  // Compares by distance, which absorbs the rounding in the expected numbers.
  return QLineF(arg, QPointF(x, y)).length() < 0.1;
}

TEST(SlotOrder, DealsTheShortestWordsIntoTheFirstColumnAndKeepsTies) {
  // Sorted, the lengths are 3 3 3 4 4 and 4 5 5 6 7, one half for each column. The result is read
  // across the rows, so it alternates between them: 3, 4, 3, 5 and so on.
  EXPECT_EQ(SortByCol(WordsOfLengths({7, 3, 4, 5, 3, 4, 6, 3, 5, 4}), 2),
            WordsOfLengths({3, 4, 3, 5, 3, 5, 4, 6, 4, 7}));
  // Five words in three columns split 2, 2, 1: c a, b yy, zzz. Words of equal length keep their
  // order, so c stays before a.
  EXPECT_THAT(SortByCol({"zzz", "c", "a", "b", "yy"}, 3), ElementsAre("c", "b", "zzz", "a", "yy"));
}

TEST(SavedLogs, OnlyWhatTheLevelHasIsTakenFromThem) {
  EXPECT_EQ(PlayedDesignIndex({0, 1}, 1, 2), 1);
  // An entry that is missing, too high or negative falls back to the first design.
  for (const std::vector<int>& logs : {std::vector{1}, {0, 2}, {0, -1}}) {
    EXPECT_EQ(PlayedDesignIndex(logs, 1, 2), 0);
  }
  // Negative, repeated and too high ids are dropped and the rest keep their order.
  EXPECT_THAT(RestorableWords({2, -1, 2, 4, 0}, 4), ElementsAre(2, 0));
  // The log holds all three words, and the last is left out so that one remains to be found.
  EXPECT_THAT(RestorableWords({2, 0, 1}, 3), ElementsAre(2, 0));
}

TEST(RowLayout, TheNumberOfWordsSetsTheColumns) {
  for (const auto& [words, columns] : {std::pair{7, 1}, {8, 2}, {20, 2}, {21, 3}}) {
    EXPECT_EQ(GetColCount(words), columns) << words;
  }
}

TEST(RowLayout, OneColumnIsCentredAndReadsFromTheRight) {
  const RowLayout layout = LayOutRows(WordsOfLengths({3, 3, 4, 5}), 1, {600, 500});
  EXPECT_EQ(layout.cell, 100);
  EXPECT_THAT(layout.word_starts,
              ElementsAre(IsAt(100, 200), IsAt(100, 80), IsAt(150, -40), IsAt(200, -160)));
  // The fifth letter lies four cells left of the first: 200 - 4 * 100 = -200.
  EXPECT_THAT(layout.TileCentre(3, 4), IsAt(-200, -160));
}

TEST(RowLayout, TwoColumnsLineUpFromTheTopRight) {
  const RowLayout layout =
      LayOutRows(WordsOfLengths({3, 4, 3, 5, 3, 5, 4, 6, 4, 7}), 2, {600, 500});
  // The longest words of the columns have 4 and 7 letters, and a gap of 20 parts them: (600 - 20)
  // / 11 = 52.73.
  EXPECT_NEAR(layout.cell, 52.73, 0.01);
  EXPECT_THAT(layout.word_starts[0], IsAt(273.6, 223.6));
  EXPECT_THAT(layout.word_starts[3], IsAt(42.7, 223.6 - 52.73 - 15));
}

TEST(RowLayout, NoTileOverlapsAnotherOrLeavesTheArea) {
  const QRectF area(-330, -250, 660, 500);
  for (int count = 1; count <= 30; ++count) {
    // Every way for the short words to give over to longer ones, with one longest word.
    for (int short_words = 0; short_words < count; ++short_words) {
      std::vector<int> lengths(count, 4);
      std::fill_n(lengths.begin(), short_words, 2);
      lengths.back() = 4 + short_words % 4;
      const int columns = GetColCount(count);
      const std::vector<QString> words = SortByCol(WordsOfLengths(lengths), columns);
      const RowLayout layout = LayOutRows(words, columns, area.size());

      QList<QRectF> boxes;
      for (int slot = 0; slot < count; ++slot) {
        // Shrunk by a hair, so that tiles which merely touch do not count as overlapping.
        const QPointF half_tile = QPointF(1, 1) * (layout.cell / 2 - 0.01);
        const QRectF box(layout.TileCentre(slot, words[slot].size() - 1) - half_tile,
                         layout.TileCentre(slot, 0) + half_tile);
        const auto overlaps = [&](const QRectF& other) { return other.intersects(box); };
        ASSERT_TRUE(area.contains(box) && std::ranges::none_of(boxes, overlaps))
            << count << " words, " << short_words << " short, slot " << slot;
        boxes << box;
      }
    }
  }
}

TEST(WheelLayout, StepsClockwiseInWholeDegrees) {
  EXPECT_THAT(WheelPlaces(4, 4),
              ElementsAre(IsAt(150, -260), IsAt(5, -405), IsAt(-140, -260), IsAt(5, -115)));
  // A seventh of the circle is cut to 51 whole degrees, and seven steps make 357, so the last
  // place stops just short of the top.
  EXPECT_THAT(WheelPlaces(7, 7).back(), IsAt(5 - 7.59, -260 + 144.8));  // At 357 degrees.
  EXPECT_THAT(WheelPlaces(1, 0), ElementsAre(IsAt(5, -115)));
}

// Each found tile is switched off, which moves the search on and ends the loop. First letters come
// first, a d f, then b e g, then c h; the short row is passed over once it runs out.
TEST(HintSearch, GoesDownTheRowsLetterByLetter) {
  const QString rows[] = {"abc", "de", "fgh"};
  std::vector<std::vector<bool>> hintable = {{true, true, true}, {true, true}, {true, true, true}};
  QString revealed;
  while (const auto hint = FindHintTile(hintable)) {
    revealed += rows[hint->TileRowId][hint->TileId];
    hintable[hint->TileRowId][hint->TileId] = false;
  }
  EXPECT_EQ(revealed, "adfbegch");
}

TEST(LineSmoothing, PassesThroughItsPointsAndRoundsTheCorners) {
  const QPolygonF curve = LineSmoother::SmoothLine(QList<QPointF>{{0, 0}, {1, 0}, {1, 1}}, 0.15);
  // Each leg of length 1 is cut into 6 steps, as 1 / 0.15 is 6.67, which gives 2 * 6 + 1 points.
  // The given points sit at indices 0, 6 and 12.
  ASSERT_EQ(curve.size(), 13);
  EXPECT_EQ(curve[6], QPointF(1, 0));
  EXPECT_EQ(curve[12], QPointF(1, 1));
  EXPECT_EQ(curve[3], QPointF(0.5625, -0.0625));
  // 0.29 holds only one whole step, so just the two ends remain.
  EXPECT_EQ(LineSmoother::SmoothLine(QList<QPointF>{{0, 0}, {0.29, 0}}, 0.15).size(), 2);
}

CrossyLevelDataModel Crossword(CrossyVector size, std::vector<CrossyWordModel> words) {
  CrossyLevelDataModel design;
  design.Options.Pattern.TableSize = size;
  design.Words = std::move(words);
  return design;
}

TEST(CrosswordGrid, FitsTheAreaAndSharesCrossings) {
  const auto grid = LayOutCrossword(
      Crossword(
          {5, 7},
          {{"آبآ", {0, {0, 0}}}, {"ابر", {1, {0, 0}}}, {"ارد", {2, {0, 2}}}, {"آش", {0, {4, 5}}}}),
      {700, 400});
  ASSERT_TRUE(grid);
  // The smaller of 700 / 7 columns and 400 / 5 rows.
  EXPECT_EQ(grid->cell_size, 80);
  EXPECT_EQ(grid->size, QSizeF(560, 400));
  EXPECT_THAT(grid->cells.front().centre, IsAt(240, 160));
  EXPECT_THAT(grid->cells.back().centre, IsAt(-240, -160));
  EXPECT_THAT(grid->word_cells, ElementsAre(ElementsAre(0, 1, 2), ElementsAre(0, 3, 4),
                                            ElementsAre(2, 5, 6), ElementsAre(7, 8)));
  // Both آ of the first word share a cell with a plain ا and are labelled plainly; the one in آش
  // is not crossed and stays.
  EXPECT_THAT(grid->label_words, ElementsAre("ابا", "ابر", "ارد", "آش"));
}

TEST(CrosswordGrid, AWordOffTheGridIsRefused) {
  // On 3 rows and 4 columns these run past the last column, run past the last row, start below the
  // grid, start above it, and start at a column far beyond what an int holds.
  const CrossyWordPatternModel misplaced[] = {
      {0, {0, 2}}, {1, {1, 0}}, {0, {3, 0}}, {0, {-1, 0}}, {1, {0, 1e30}}};
  for (const CrossyWordPatternModel& pattern : misplaced) {
    EXPECT_FALSE(LayOutCrossword(Crossword({3, 4}, {{"ابر", pattern}}), {700, 400}));
  }
  EXPECT_FALSE(LayOutCrossword(Crossword({0, 4}, {}), {700, 400}));
}

}  // namespace
}  // namespace korvel
