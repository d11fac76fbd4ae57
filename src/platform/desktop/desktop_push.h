#pragma once

#include <QObject>
#include <QSet>

#include "platform/push_client.h"

namespace korvel {

// A desktop has no push service, and so no token unless one is set here.
class DesktopPush : public QObject, public PushClient {
 public:
  void CheckDependencies(std::function<void(bool)> answer) override;
  void RequestToken() override;
  void SubscribeToTopic(const QString& topic) override { topics += topic; }

  void SetToken(const QString& token);

  bool available = true;
  QSet<QString> topics;

 private:
  QString token_;
};

}  // namespace korvel
