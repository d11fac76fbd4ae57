/*
 * Registers one notification channel at start, clears what earlier runs left scheduled, and
 * schedules three reminders from the texts set on the component. The overload that takes a type
 * turns its value into a delay, and the other turns that delay into a UTC time for the platform.
 */
#include "core/notifications/notification_helper.h"

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "platform/platform.h"

namespace korvel {

void NotificationHelper::OnStart() {
  Platform::Get().notifications->RegisterChannel({
      .id = DefChannel,
      .name = "Default Game Channel",
      .description = "Generic notifications",
      .importance = NotificationChannel::Importance::kHigh,
      .bypasses_do_not_disturb = false,
      .shows_badge = true,
      .uses_light = true,
      .vibrates = true,
      .public_on_lock_screen = true,
  });
  // Must come before the calls below, as it would drop their reminders too. Without it, each start
  // would add three more beside the last ones.
  CancelAll();
  AddNotification(ThreeDays.Title, ThreeDays.Message, NotificationType::ThreeDays);
  AddNotification(OneWeek.Title, OneWeek.Message, NotificationType::OneWeek);
  AddNotification(OneMonth.Title, OneMonth.Message, NotificationType::OneMonth);
}

void NotificationHelper::AddNotification(const QString& title, const QString& message,
                                         double seconds) {
  // Rounded to whole seconds: 259200 gives the same UTC clock time three days on.
  const QDateTime fire_time = Runtime::Get().Clock().UtcNow().addSecs(qRound64(seconds));
  Platform::Get().notifications->Schedule({DefChannel, title, message, fire_time});
}

void NotificationHelper::AddNotification(const QString& title, const QString& message,
                                         NotificationType type) {
  AddNotification(title, message, static_cast<double>(type));
}

void NotificationHelper::CancelAll() { Platform::Get().notifications->CancelAll(); }

}  // namespace korvel

#include "moc_notification_helper.cpp"
