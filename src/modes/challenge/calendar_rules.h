#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "modes/challenge/dc_log_month_model.h"

// What the calendar of the daily challenge shows, as plain functions of the dates and the logs.
namespace korvel {

inline constexpr int kCalendarCells = 42;  // Six weeks: a 31-day month may start on a Friday.

// One cell of the month's grid, in reading order from the top right.
struct CalendarCell {
  bool shown = false;
  int day = 0;    // Of the Persian month.
  int stars = 0;  // Earned on that day: 0 to 3.
  bool today = false;
};

// The grid of the Persian month `months_from_today` months from `today`, with the stars that
// `days` log.
std::vector<CalendarCell> MonthCells(QDate today, int months_from_today,
                                     const std::vector<DCDayLogModel>& days);

// The stars of today's panels after that many finished steps: one from the first, two from the
// third and three from the fifth. They count steps, not the day's stars, which the calendar shows.
int TodayPanelStars(int steps_done);

}  // namespace korvel
