/*
 * Converts between QDateTime and Unix seconds by way of Qt's milliseconds since the epoch.
 */
#include "core/time/unix_time.h"

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

constexpr double kMsPerSecond = 1000;
constexpr double kStartOfYear1 = -62'135'596'800;
constexpr double kEndOfYear9999 = 253'402'300'799;

}  // namespace

double ConvertToUnixTimestamp(const QDateTime& date) {
  // Floor, unlike a cast, also rounds down before 1970: -1500 ms gives -2.
  return std::floor(static_cast<double>(date.toMSecsSinceEpoch()) / kMsPerSecond);
}

QDateTime ConvertFromUnixTimestamp(double timestamp) {
  // Clamped before scaling, so that the milliseconds fit the integer that llround returns.
  const double seconds = std::clamp(timestamp, kStartOfYear1, kEndOfYear9999);
  return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * kMsPerSecond), Qt::UTC);
}

}  // namespace korvel
