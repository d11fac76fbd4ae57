/*
 * Checks how the daily challenge lays a Persian month out on its grid of cells, and how logged
 * stars get to their days. MonthCells takes today, an offset in months and the log; its cells run
 * in weeks of seven from Saturday, so day d sits at the first column + d - 1. One test walks
 * through month and year ends, the other through the neighbouring months and odd log entries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/time/persian_calendar.h"
#include "modes/challenge/calendar_rules.h"
#include "support/printers.h"

namespace korvel {
namespace {

TEST(CalendarRulesTest, MonthsAroundNowruzAndALeapYear) {
  const struct {
    const char* date;
    const char* key;
    int day;           // Of the Persian month.
    int day_count;     // Of the month.
    int first_column;  // Of its first day; 0 is Saturday, at the right.
  } cases[] = {
      {"2023-09-22", "dc-1402-6", 31, 31, 4},   // The last day of a month of 31.
      {"2023-09-23", "dc-1402-7", 1, 30, 0},    // The next.
      {"2024-02-19", "dc-1402-11", 30, 30, 1},  //
      {"2024-03-19", "dc-1402-12", 29, 29, 3},  // The last day of a common year.
      {"2024-03-20", "dc-1403-1", 1, 31, 4},    // Nowruz.
      {"2025-03-19", "dc-1403-12", 29, 30, 4},  // A leap year has one more day.
      {"2025-03-20", "dc-1403-12", 30, 30, 4}, {"2025-03-21", "dc-1404-1", 1, 31, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    const QDate today = QDate::fromString(c.date, Qt::ISODate);
    const PersianDate persian = ToPersian(today);
    EXPECT_EQ(DailyChallengeMonthKey(persian), c.key);
    EXPECT_EQ(persian.day, c.day);
    EXPECT_EQ(FromPersian(persian), today);

    const std::vector<CalendarCell> cells = MonthCells(today, 0, {});
    ASSERT_EQ(cells.size(), kCalendarCells);
    std::vector<int> shown;
    std::vector<int> today_cells;
    for (int i = 0; i < kCalendarCells; ++i) {
      if (cells[i].shown) shown.push_back(i);
      if (cells[i].today) today_cells.push_back(i);
      if (cells[i].shown) EXPECT_EQ(cells[i].day, i - c.first_column + 1);
    }
    // The days have to be one unbroken run. Farvardin 1404 starts in column 6 and has 31 days, so
    // it fills cells 6 to 36 and reaches the sixth row.
    ASSERT_EQ(std::ssize(shown), c.day_count);
    EXPECT_EQ(shown.front(), c.first_column);
    EXPECT_EQ(shown.back(), c.first_column + c.day_count - 1);
    EXPECT_THAT(today_cells, testing::ElementsAre(c.first_column + c.day - 1));
  }
}

TEST(CalendarRulesTest, OtherMonthsHaveNoTodayAndDaysShowTheirLoggedStars) {
  const QDate today(2025, 3, 20);  // 30 Esfand 1403.
  // The log need not be sorted. An entry with seven stars or an unreadable date is passed over,
  // and that of 21 March belongs to the next month, which leaves two days with stars in Esfand.
  const std::vector<DCDayLogModel> days = {{.StarCount = 2, .Date = "2025-03-19"},
                                           {.StarCount = 3, .Date = "2025-03-20"},
                                           {.StarCount = 7, .Date = "2025-03-18"},
                                           {.StarCount = 1, .Date = "2025-03-21"},
                                           {.StarCount = 1, .Date = "not a date"}};
  const std::vector<CalendarCell> esfand = MonthCells(today, 0, days);
  // Esfand starts in column 4, so index 4 + 28 is day 29, the 19th of March.
  EXPECT_EQ(esfand[4 + 28].stars, 2);
  EXPECT_EQ(esfand[4 + 29].stars, 3);
  EXPECT_EQ(esfand[4 + 27].stars, 0);  // No day has seven.
  EXPECT_EQ(std::ranges::count_if(esfand, [](const CalendarCell& cell) { return cell.stars > 0; }),
            2);

  // One month on, the same log gives its one entry of Farvardin, on day 1 in column 6.
  const std::vector<CalendarCell> farvardin = MonthCells(today, 1, days);
  EXPECT_EQ(farvardin[6].day, 1);
  EXPECT_EQ(farvardin[6].stars, 1);
  EXPECT_TRUE(std::ranges::none_of(farvardin, &CalendarCell::today));

  const std::vector<CalendarCell> bahman = MonthCells(today, -1, days);
  EXPECT_EQ(std::ranges::count_if(bahman, &CalendarCell::shown), 30);
  EXPECT_TRUE(std::ranges::none_of(bahman, &CalendarCell::today));
}

}  // namespace
}  // namespace korvel
