/*
 * Checks that StorageManager falls back to the caller's default when a value cannot be read, and
 * keeps the stored value when a new one cannot be enciphered.
 */
#include "core/profile/storage_manager.h"

#include "core/settings/settings.h"
#include "support/error_log.h"
#include "support/runtime_test.h"

namespace korvel {
namespace {

using StorageManagerTest = RuntimeTest;

TEST_F(StorageManagerTest, WhatIsMissingOrInAnotherFormReadsAsTheDefault) {
  // Spaces and "!" are not Base64 characters, so this text fails to decode as well as to decipher.
  StorageManager::Save("text", "plain text!");
  StorageManager::Save("number", 5);
  for (const char* key : {"missing", "text", "number"}) {
    EXPECT_EQ(StorageManager::Decode(key, "default"), "default") << key;
    EXPECT_EQ(StorageManager::De(key, "default", "password"), "default") << key;
  }
  EXPECT_EQ(StorageManager::Load("text", -1), -1);
  EXPECT_EQ(StorageManager::Load("number", "default"), "default");
}

TEST_F(StorageManagerTest, AValueThatCannotBeEncipheredIsLoggedAndTheOldOneKept) {
  StorageManager::Save("key", "old");
  // Enciphering depends on this setting, and the shortened value makes it fail.
  Runtime::State<Settings>().VIK = "short";
  const ErrorLog log;
  StorageManager::En("key", "new", "password");
  EXPECT_EQ(Store().GetText("key"), "old");
  EXPECT_EQ(log.Lines(), QStringList{"Saving failed: cannot encipher key"});
}

}  // namespace
}  // namespace korvel
