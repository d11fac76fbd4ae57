#pragma once

#include <QDateTime>
#include <QString>

namespace korvel {

struct NotificationChannel {
  enum class Importance { kLow, kDefault, kHigh };

  QString id;
  QString name;
  QString description;
  Importance importance = Importance::kDefault;
  bool bypasses_do_not_disturb = false;
  bool shows_badge = false;
  bool uses_light = false;
  bool vibrates = false;
  bool public_on_lock_screen = false;
};

struct LocalNotification {
  QString channel;
  QString title;  // Unshaped, as is the text.
  QString text;
  QDateTime fire_time;
};

// Notifications that the phone shows at a set time, whether or not the game is running.
class NotificationCenter {
 public:
  virtual ~NotificationCenter() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const LocalNotification& notification) = 0;
  // Those already shown too.
  virtual void CancelAll() = 0;
};

}  // namespace korvel
