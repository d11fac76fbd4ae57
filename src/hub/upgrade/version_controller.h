#pragma once

namespace korvel {

// Brings a profile that another version of the game wrote up to this one.
class VersionController {
 public:
  // Upgrades the profile if it needs that, then lets the start go on to the main menu. An upgrade
  // whose steps fail is reported, and not tried again.
  static void CheckVersion();

 private:
  static void UpdateProfileVersion();
  static void OnUpgradeFinish();
};

}  // namespace korvel
