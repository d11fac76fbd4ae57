/*
 * Brings a profile from the old single-place forms into the current profile. LoadProfile tries the
 * binary file first; if it is missing or unreadable, LoadWithoutFile turns to the text in the
 * store, and if that fails too, a blank profile with an old version stands in. Whichever it was,
 * the result is then saved through ProfileHelper.
 */
#include "core/profile/legacy/old_profile_helper.h"

#include <QFile>

#include "core/analytics/analytics_manager.h"
#include "core/profile/legacy/old_profile_reader.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/soomla_access.h"
#include "core/profile/storage_manager.h"
#include "core/text/format.h"
#include "engine/core/runtime.h"

namespace korvel {
namespace {

constexpr const char* kUserFileName = "/UserProfile.dat";
// Some versions left out the separator, and so wrote this file beside the data folder.
constexpr const char* kStrayFileName = "UserProfile.up";
constexpr const char* kProfilePrefKey = "profile";
constexpr const char* kLostProfileVersion = "1.8";
constexpr qint64 kLargestFile = 16 << 20;

ReadFailure DeserializeProfileClass(const QString& path) {
  QFile file(path);
  if (!file.open(QFile::ReadOnly)) return file.errorString();
  // Reads at most 16 << 20 = 16777216 bytes, so a longer file reaches the reader cut short.
  return ReadProfileFile(file.read(std::min(file.size(), kLargestFile)), CurrentProfile());
}

ReadFailure LoadPrefProfile() {
  return ReadProfileText(StorageManager::Load(kProfilePrefKey, QString()), CurrentProfile());
}

void ReplaceLostProfile() {
  CurrentProfile() = {};
  // The constructor has just put the running app's version here, so the old one must be set after
  // the reset.
  CurrentProfile().ProfileVersion = kLostProfileVersion;
}

void ReportProfileStat(const QString& from) {
  const Profile& profile = CurrentProfile();
  AnalyticsManager::ErrorEvent(
      AnalyticsErrorSeverity::Debug,
      Format("{0} | DEV_REP {1} | Coin: {2} | SeasonId: {3} | LevelId: {4} | {5}",
             Runtime::Get().AppVersion(), from, profile.Wallet.Coin, profile.Game.SeasonId,
             profile.Game.LevelId, SoomlaAccess::GetUserInfo()));
}

// For a player whose file is missing or unreadable.
void LoadWithoutFile(const QString& path, const QString& file_error) {
  const bool has_text = StorageManager::HasKey(kProfilePrefKey);
  QString notes = "False | Pref: ";
  if (!has_text) {
    notes += "NEW profile";
    ReplaceLostProfile();
  } else if (const ReadFailure failure = LoadPrefProfile()) {
    notes += "CATCH NEW profile: " + *failure;
    ReplaceLostProfile();
  }
  ReportProfileStat(
      Format("LoadUserProfile(Deserialize) | PrefExist: {2} | Errors: {3} - {0} | Path: {1}",
             file_error, path, QString(has_text ? "True" : "False"), notes));
}

}  // namespace

bool OldProfileHelper::LoadProfile() {
  const QString& folder = Runtime::Get().DataDir();
  // For the folder /a/data the choices are /a/data/UserProfile.dat and /a/dataUserProfile.up. The
  // second is also the path when neither exists, which the next check sorts out.
  const QString path =
      folder + (QFile::exists(folder + kUserFileName) ? kUserFileName : kStrayFileName);
  if (QFile::exists(path)) {
    const ReadFailure failure = DeserializeProfileClass(path);
    if (failure) LoadWithoutFile(path, "Deserialize:" + *failure);
  } else if (StorageManager::HasKey(kProfilePrefKey)) {
    LoadWithoutFile(path, {});
  } else {
    return false;
  }
  // This writes the ProfileVersion key, by which ProfileHelper::LoadProfile later finds a saved
  // profile.
  ProfileHelper::SaveProfile();
  return true;
}

}  // namespace korvel
