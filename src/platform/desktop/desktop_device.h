#pragma once

#include "platform/device.h"

namespace korvel {

// Each data folder counts as a phone of its own, so that two games on one machine are two players.
class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(const QString& data_dir);

  QString UniqueIdentifier() const override { return identifier_; }
  QString Model() const override;

 private:
  QString identifier_;
};

}  // namespace korvel
