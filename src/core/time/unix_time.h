#pragma once

#include <QDateTime>

namespace korvel {

// Whole seconds since 1970 UTC, rounded down.
double ConvertToUnixTimestamp(const QDateTime& date);

// In UTC, so a Tehran timestamp gives Tehran's wall clock whatever zone the phone is in. A number
// beyond the calendar gives its first or last second.
QDateTime ConvertFromUnixTimestamp(double timestamp);

}  // namespace korvel
