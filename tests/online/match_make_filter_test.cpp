/*
 * Pins the exact text of the filter that match making searches rooms with. A filter is a list of
 * clauses joined by ';', and each clause is a condition on C2 followed by the same chain of other
 * conditions. The tests take the level window, the joined list, the chain and the quoting of
 * values in turn.
 */
#include "online/rooms/match_make_filter.h"

#include <gtest/gtest.h>

namespace korvel::match_make_filter {
namespace {

struct Window {
  int level;
  int step;
  QString clause;
};

// The window reaches 5 * (step + 1) levels each way. Up to level 10 its top is capped at 10, and
// above that its bottom is raised to 10: level 3 at step 1 gives 3 - 10 = -7, and 13 cut to 10.
TEST(MatchMakeFilterTest, LevelWindowsWidenAndKeepBeginnersApart) {
  const Window windows[] = {
      {3, 0, "C2 BETWEEN -2 AND 8"},   {3, 1, "C2 BETWEEN -7 AND 10"},
      {12, 0, "C2 BETWEEN 10 AND 17"}, {12, 1, "C2 BETWEEN 10 AND 22"},
      {12, 8, "C2 BETWEEN 10 AND 57"}, {12, 9, "C2 BETWEEN 10 AND 62"},
      {10, 2, "C2 BETWEEN -5 AND 10"}, {10, 3, "C2 BETWEEN -10 AND 10"},
      {11, 0, "C2 BETWEEN 10 AND 16"}, {-20, 0, "C2 BETWEEN -25 AND 0"},
  };
  for (const auto& [level, step, clause] : windows) {
    EXPECT_EQ(RankClause(level, step), clause) << "level " << level << ", step " << step;
  }
}

TEST(MatchMakeFilterTest, FirstSearchLeadsWithTheExactLevelAndLaterOnesWiden) {
  const Search search{.event_title = "main", .running_rooms = FilterList({"r1", "r2"})};
  const QString chain = " AND C0 = 'main' AND C5 = 1 AND C1 NOT IN ('r1','r2')";
  EXPECT_EQ(RandomRoomFilter(search, 3, 0),
            "C2 = 3" + chain + ";C2 BETWEEN -2 AND 8" + chain + ";C2 BETWEEN -7 AND 10" + chain);
  EXPECT_EQ(RandomRoomFilter(search, 12, 8),
            "C2 BETWEEN 10 AND 57" + chain + ";C2 BETWEEN 10 AND 62" + chain);
}

TEST(MatchMakeFilterTest, ChainHoldsOnlyTheClausesThatHaveSomethingToSay) {
  struct Case {
    Search search;
    QString chain;
  };
  // The C1 clause stays even with an empty list, while an empty C4 list drops its clause.
  // Duplicates are kept, {0} takes the application id for "C3", and {1} becomes 0 for "level".
  const Case cases[] = {
      {{.event_title = "main"}, "C0 = 'main' AND C5 = 1 AND C1 NOT IN ()"},
      {{.event_title = "main", .ignored_players = FilterList({"a", "b", "b"})},
       "C0 = 'main' AND C5 = 1 AND C1 NOT IN () AND C4 NOT IN ('a','b','b')"},
      {{.event_title = "main",
        .event_query = "C3 = '{0}' AND C2 > {1}",
        .event_parameters = {"C3", "level"},
        .application_id = "app"},
       "C0 = 'main' AND C5 = 1 AND C1 NOT IN () AND C3 = 'app' AND C2 > 0"},
      // Without parameters the event's clause is left out.
      {{.event_title = "main", .event_query = "C3 = '{0}'"},
       "C0 = 'main' AND C5 = 1 AND C1 NOT IN ()"},
  };
  for (const auto& [search, chain] : cases) EXPECT_EQ(Chain(search), chain);
}

TEST(MatchMakeFilterTest, QuotesInsideValuesStayInsideThem) {
  EXPECT_EQ(FilterText("plain"), "'plain'");
  // Doubling each quote keeps it from closing the literal, so the OR stays part of the value.
  EXPECT_EQ(FilterText("it's' OR 1=1 --"), "'it''s'' OR 1=1 --'");
  EXPECT_EQ(FilterList({"r'1", "r2"}), "'r''1','r2'");
  const Search search{.event_title = "Ali's cup"};
  EXPECT_TRUE(Chain(search).startsWith("C0 = 'Ali''s cup' AND"));
}

}  // namespace
}  // namespace korvel::match_make_filter
