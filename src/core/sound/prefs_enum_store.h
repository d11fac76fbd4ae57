#pragma once

#include <QString>
#include <array>

namespace korvel {

enum class PrefsEnum { Sound, Music };

// The player's saved switches. They belong to the device, not to the profile.
class PrefsEnumStore {
 public:
  static constexpr std::array PrefsNames = {"Sound", "Music"};

  static bool HasKey(PrefsEnum pref_name);
  static int GetInt(PrefsEnum pref_name);  // 0 when missing.
  static void SetInt(PrefsEnum pref_name, int value);
  static QString GetString(PrefsEnum pref_name);  // Empty when missing.
  static void SetString(PrefsEnum pref_name, const QString& value);
};

}  // namespace korvel
