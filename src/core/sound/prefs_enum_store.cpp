/*
 * Saves each switch through StorageManager under the name that PrefsNames holds at its
 * enumerator's index, so that array and PrefsEnum must keep the same order. HasKey tells a missing
 * value from a stored 0.
 */
#include "core/sound/prefs_enum_store.h"

#include "core/profile/storage_manager.h"

namespace korvel {
namespace {

QString KeyOf(PrefsEnum pref_name) {
  // An enumerator without a name makes at throw instead of reading past the array.
  return PrefsEnumStore::PrefsNames.at(static_cast<size_t>(pref_name));
}

}  // namespace

bool PrefsEnumStore::HasKey(PrefsEnum pref_name) {
  return StorageManager::HasKey(KeyOf(pref_name));
}

int PrefsEnumStore::GetInt(PrefsEnum pref_name) {
  return StorageManager::Load(KeyOf(pref_name), 0);
}

void PrefsEnumStore::SetInt(PrefsEnum pref_name, int value) {
  StorageManager::Save(KeyOf(pref_name), value);
}

QString PrefsEnumStore::GetString(PrefsEnum pref_name) {
  return StorageManager::Load(KeyOf(pref_name), QString());
}

void PrefsEnumStore::SetString(PrefsEnum pref_name, const QString& value) {
  StorageManager::Save(KeyOf(pref_name), value);
}

}  // namespace korvel
