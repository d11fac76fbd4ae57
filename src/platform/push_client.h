#pragma once

#include <QString>
#include <functional>

#include "engine/core/event.h"

namespace korvel {

// The phone's push messaging. The phone itself displays the messages that arrive.
class PushClient {
 public:
  virtual ~PushClient() = default;

  // Answers later, on the main thread, whether this phone has what pushes need.
  virtual void CheckDependencies(std::function<void(bool available)> answer) = 0;
  // From now on OnToken is raised: with the device's token, and again whenever it changes.
  virtual void RequestToken() = 0;
  virtual void SubscribeToTopic(const QString& topic) = 0;

  Event<QString> OnToken;
};

}  // namespace korvel
