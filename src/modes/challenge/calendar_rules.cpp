/*
 * Lays a Persian month onto a fixed 42-cell grid and turns finished steps into stars, keeping no
 * state.
 */
#include "modes/challenge/calendar_rules.h"

#include <algorithm>

#include "core/time/persian_calendar.h"
#include "modes/steps/steps.h"

namespace korvel {

std::vector<CalendarCell> MonthCells(QDate today, int months_from_today,
                                     const std::vector<DCDayLogModel>& days) {
  const PersianDate shown = ToPersian(AddPersianMonths(today, months_from_today));
  const PersianDate now = ToPersian(today);
  const int day_count = DaysInPersianMonth(shown.year, shown.month);
  // The first day's column shifts the whole month: from column 6, day 1 lands in cell 6 and day 31
  // in cell 36. Cells outside the month keep shown false.
  const int first = PersianWeekColumn(FromPersian({shown.year, shown.month, 1}));

  std::vector<CalendarCell> cells(kCalendarCells);
  for (int day = 1; day <= day_count && first + day - 1 < kCalendarCells; ++day) {
    CalendarCell& cell = cells[first + day - 1];
    cell.shown = true;
    cell.day = day;
    cell.today = months_from_today == 0 && day == now.day;
    // The log keeps Gregorian ISO dates, so the Persian day is converted back before the lookup.
    const QString date = FromPersian({shown.year, shown.month, day}).toString(Qt::ISODate);
    const auto logged = std::ranges::find(days, date, &DCDayLogModel::Date);
    // A count outside 1 to 3 leaves the cell at 0 stars.
    if (logged != days.end() && logged->StarCount >= 1 && logged->StarCount <= 3) {
      cell.stars = logged->StarCount;
    }
  }
  return cells;
}

int TodayPanelStars(int steps_done) {
  if (steps_done >= 5) return 3;
  if (steps_done >= 3) return 2;
  return steps_done >= 1 ? 1 : 0;
}

}  // namespace korvel
