/*
 * Lets the game ask about its device without knowing the platform behind it.
 */
#pragma once

#include <QString>

namespace korvel {

class Device {
 public:
  virtual ~Device() = default;

  virtual QString UniqueIdentifier() const = 0;
  virtual QString Model() const = 0;
};

}  // namespace korvel
