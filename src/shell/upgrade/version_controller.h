#pragma once

#include <QString>
#include <optional>

namespace korvel {

// Brings a profile that another version of the game wrote up to this one.
class VersionController {
 public:
  // Set by a restore: for the rest of the run an upgrade brings no gift.
  static bool& IgnoreGift();

  // Upgrades the profile if it needs that, then lets the start go on to the main menu.
  static void CheckVersion();
  // Stamps the profile with `ver`, or with the app's version, and saves the stamp.
  static void UpdateProfileVersion(const std::optional<QString>& ver = {});

 private:
  static void Upgrade();
  static void CheckCurSeasonLogForCurLevel();
  static void CheckCleanLearnList();
  static void OnUpgradeFinish();
};

}  // namespace korvel
