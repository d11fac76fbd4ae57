#pragma once

#include <QString>
#include <stdexcept>

namespace korvel {

// Something the game cannot start without is wrong. The message is one line for the player.
class FatalError : public std::runtime_error {
 public:
  explicit FatalError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace korvel
