#pragma once

#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

// Each value is its delay in seconds.
enum class NotificationType {
  OneDay = 86400,
  ThreeDays = 259200,
  OneWeek = 604800,
  OneMonth = 2592000,
};

struct MessageStruct {
  Q_GADGET
  QML_ANONYMOUS
  Q_PROPERTY(QString title MEMBER Title)
  Q_PROPERTY(QString message MEMBER Message)

 public:
  bool operator==(const MessageStruct&) const = default;

  QString Title;
  QString Message;
};

// Local notifications. Each start replaces all of them with three reminders to come back, so a
// player who keeps playing never sees one.
class NotificationHelper : public Unique<NotificationHelper> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::MessageStruct threeDays MEMBER ThreeDays)
  Q_PROPERTY(korvel::MessageStruct oneWeek MEMBER OneWeek)
  Q_PROPERTY(korvel::MessageStruct oneMonth MEMBER OneMonth)

 public:
  static constexpr const char* DefChannel = "DefChannel";

  // Texts are unshaped.
  void AddNotification(const QString& title, const QString& message, double seconds);
  void AddNotification(const QString& title, const QString& message, NotificationType type);
  void CancelAll();

  MessageStruct ThreeDays;
  MessageStruct OneWeek;
  MessageStruct OneMonth;

 private:
  void OnStart() override;
};

}  // namespace korvel
