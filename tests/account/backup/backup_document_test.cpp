/*
 * Checks what goes into a backup and which documents are accepted as one. The first test fills the
 * store with keys on both sides of each limit and looks at what GatherBackup picks. The second
 * feeds OpenBackup plain and enciphered documents, good and bad.
 */
#include "account/backup/backup_document.h"

#include "core/profile/abc.h"
#include "core/settings/settings.h"
#include "support/runtime_test.h"

namespace korvel {
namespace {

using BackupDocumentTest = RuntimeTest;

TEST_F(BackupDocumentTest, ItCarriesTheRecentLogsButNotTheAccount) {
  for (const char* key : {"sl13", "sl12", "sl3", "sl2", "spop", "ptk", "dc-1403-7", "dc-1403-6",
                          "dc-1402-12", "dc-1402-7", "dc-1402-6"}) {
    Store().Set(key, QString("text"));
  }
  Store().Set("dcss", 2);
  Store().Set("crss", 1);
  Profile profile;
  profile.Game.SeasonId = 12;
  profile.NewOnline.token = "secret";

  const QDate last_day_of_1403_6(2024, 9, 21);
  const LocalBackupClass backup = GatherBackup(profile, last_day_of_1403_6);
  QStringList keys;
  for (const PrefBackupClass& entry : backup.PrefBackups) keys += entry.Key;
  // With season 12, sl12 down to sl3 stay, while sl13 and sl2 fall out. The day lies in month 6 of
  // 1403, so the months from 1402-7 to 1403-6 stay, twelve in all, and 1403-7 and 1402-6 fall out.
  EXPECT_EQ(keys.join(' '), "sl12 sl3 spop dcss dc-1403-6 dc-1402-12 dc-1402-7 crss");
  // A number is carried as text.
  EXPECT_EQ(ToJson(backup.PrefBackups.at(3)), R"({"Key":"dcss","Value":"2","Type":0})");
  EXPECT_FALSE(ToJson(backup).contains("secret"));
}

TEST_F(BackupDocumentTest, OnlyAProvenOrEncipheredDocumentOpens) {
  const QString document = R"({"UserProfile":{"Wallet":{"Coin":9},"Game":{"SeasonId":-4}}})";
  const auto plain = OpenBackup(document, 1, BackupProof(document));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->UserProfile.Wallet.Coin, 9);
  // A negative season is read as 0.
  EXPECT_EQ(plain->UserProfile.Game.SeasonId, 0);
  EXPECT_TRUE(OpenBackup(ABC::En(document, Settings::Get().ShowLoading).value(), 0, {}));

  // The proof covers the exact text, so one more space spoils it.
  EXPECT_FALSE(OpenBackup(document, 1, BackupProof(document + ' ')));
  EXPECT_FALSE(OpenBackup(document, 0, BackupProof(document)));
  EXPECT_FALSE(OpenBackup(ABC::En(document, "another password").value(), 0, {}));
  // These come with a fitting proof, so it is their content that gets them refused.
  for (const QString broken : {"", "[]", R"({"UserProfile":5})", R"({"UserProfile":{)"}) {
    EXPECT_FALSE(OpenBackup(broken, 1, BackupProof(broken))) << broken.toStdString();
  }
}

}  // namespace
}  // namespace korvel
