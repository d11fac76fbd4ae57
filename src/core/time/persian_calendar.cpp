/*
 * Does Persian date arithmetic on QDate through one shared Jalali QCalendar, built on first use.
 */
#include "core/time/persian_calendar.h"

#include <QCalendar>

#include "core/profile/storage_manager.h"

namespace korvel {
namespace {

const QCalendar& Persian() {
  static const QCalendar calendar(QCalendar::System::Jalali);
  return calendar;
}

constexpr int kSaturday = 6;  // Qt counts Monday as 1.
constexpr int kDaysInWeek = 7;

}  // namespace

PersianDate ToPersian(QDate date) {
  const QCalendar::YearMonthDay parts = Persian().partsFromDate(date);
  return {parts.year, parts.month, parts.day};
}

QDate FromPersian(PersianDate date) {
  return Persian().dateFromParts(date.year, date.month, date.day);
}

int DaysInPersianMonth(int year, int month) { return Persian().daysInMonth(month, year); }

QDate AddPersianMonths(QDate date, int months) { return date.addMonths(months, Persian()); }

int PersianWeekColumn(QDate date) {
  // Adding a week keeps the remainder from going negative: Monday gives (1 - 6 + 7) % 7 = 2, and
  // Saturday 7 % 7 = 0.
  return (date.dayOfWeek() - kSaturday + kDaysInWeek) % kDaysInWeek;
}

QString DailyChallengeMonthKey(PersianDate date) {
  // The day plays no part, and the month is not padded with a zero.
  return StorageManager::DcLogPrefix + QString("%1-%2").arg(date.year).arg(date.month);
}

}  // namespace korvel
