/*
 * Turns a split time left into display text, in one of several styles chosen by the mode.
 * CountdownText picks a helper for the mode: some build phrases from localized templates, others a
 * clock of padded numbers. The caller splits and rounds the time beforehand; nothing here reads a
 * clock.
 */
#include "core/time/countdown_text.h"

#include <QStringList>

#include "core/text/format.h"
#include "core/text/language_manager.h"

namespace korvel {
namespace {

constexpr int kHoursPerDay = 24;

QString Text(Texts text) { return LanguageManager::GetText(text); }

QString Count(int number, Texts unit) { return QString::number(number) + Text(unit); }

// Pads to two digits but never cuts, so 5 gives "05" and 100 stays "100". The result starts with a
// space.
QString Digital(std::initializer_list<int> numbers) {
  QStringList parts;
  for (const int number : numbers) parts.append(QString::number(number).rightJustified(2, '0'));
  return ' ' + parts.join(':');
}

// With days left the seconds are dropped, and units of zero are skipped: 2 days, 0 hours and 5
// minutes give a day part and a minute part. Without days the seconds are written even when zero,
// so the text always names a unit.
QString InWords(const TimeInfoStruct& left) {
  QString text = left.Day > 0 ? Format(Text(Texts::Timer_DayAnd), left.Day) : " ";
  if (left.Hour > 0) text += Format(Text(Texts::Timer_HourAnd), left.Hour);
  if (left.Minute > 0) text += Format(Text(Texts::Timer_MinuteAnd), left.Minute);
  if (left.Day > 0) return text;
  if (left.Minute > 0) text += Text(Texts::Timer_And);
  return text + Format(Text(Texts::Timer_SecondAnd), left.Second);
}

// Smaller units are dropped, not rounded: 1 day and 23 hours give 1 day.
QString LargestUnit(const TimeInfoStruct& left) {
  if (left.Day > 0) return Count(left.Day, Texts::Timer_Day);
  if (left.Hour > 0) return Count(left.Hour, Texts::Timer_Hour);
  if (left.Minute > 0) return Count(left.Minute, Texts::Timer_Minute);
  return Count(left.Second, Texts::Timer_Second);
}

QString CampaignText(const TimeInfoStruct& left) {
  if (left.Day > 0 && left.Hour > 0) {
    return Format(Text(Texts::Timer_DayAnd), left.Day) + ' ' + Count(left.Hour, Texts::Timer_Hour);
  }
  if (left.Day > 0) return Count(left.Day, Texts::Timer_Day);
  if (left.Hour > 0) return Digital({left.Hour, left.Minute, left.Second});
  return Digital({left.Minute, left.Second});
}

}  // namespace

QString CountdownText(TimerMode mode, const TimeInfoStruct& left) {
  switch (mode) {
    case TimerMode::ThreePart:
      return InWords(left);
    case TimerMode::SpecialOfferMenu:
      return Text(Texts::Timer_Just) + LargestUnit(left);
    case TimerMode::TwoPart:
      return Digital({left.Minute, left.Second});
    case TimerMode::Campaign:
      return CampaignText(left);
    case TimerMode::None:
      break;
  }
  // Days are folded into the hours: 1 day, 2 hours, 3 minutes and 4 seconds give 1 * 24 + 2 = 26
  // hours.
  return Digital({left.Day * kHoursPerDay + left.Hour, left.Minute, left.Second});
}

QString StoppedCountdownText(TimerMode mode) {
  if (mode == TimerMode::TwoPart) return "00:00";
  return mode == TimerMode::ThreePart ? "00:00:00" : "0";
}

}  // namespace korvel

#include "moc_countdown_text.cpp"
