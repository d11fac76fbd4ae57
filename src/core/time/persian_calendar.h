#pragma once

#include <QDate>
#include <QString>

namespace korvel {

// A day of the Persian (solar) calendar.
struct PersianDate {
  bool operator==(const PersianDate&) const = default;

  int year = 0;
  int month = 0;  // 1 for Farvardin.
  int day = 0;
};

PersianDate ToPersian(QDate date);
QDate FromPersian(PersianDate date);
// 29 or 30 for the last month, as the year is leap or not.
int DaysInPersianMonth(int year, int month);
// `date` moved by whole Persian months, on the same day of the month where it has one.
QDate AddPersianMonths(QDate date, int months);
// The column of a weekday in a Persian week, which starts on Saturday: 0 for Saturday.
int PersianWeekColumn(QDate date);

// The key of a Persian month's log of the daily challenge: "dc-1402-7".
QString DailyChallengeMonthKey(PersianDate date);

}  // namespace korvel
