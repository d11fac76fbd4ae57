/*
 * Plays the game against a test server and checks what reaches it as a backup, what a restore
 * brings back, and what becomes of the profile when either is refused. The fixture wins levels
 * through the interface and hands ready-made accounts to the restore. Most checks count or read
 * requests to the backup route, so requests still under way are waited for first. Several tests
 * start the game again, so that what they check is the stored state and not the one in memory.
 */
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QQuickWindow>

#include "account/api/profile_api.h"
#include "account/backup/backup_document.h"
#include "account/backup/backup_handler.h"
#include "core/game/game_manager.h"
#include "core/profile/profile_helper.h"
#include "core/profile/storage_manager.h"
#include "engine/scene/stage.h"
#include "hub/startup/linker.h"
#include "support/server_test.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;
using testing::Contains;

const std::string kSave = "accounts/save-backup";

class BackupScenario : public ServerTest {
 protected:
  // Copies the running player's account, so the game must have started. The proof is computed from
  // the same document, so the two agree even when the text is no valid backup.
  static UserInfoResponseModel AccountWith(const QString& document) {
    UserInfoResponseModel account = CurrentProfile().NewOnline;
    account.backup = document;
    account.backup_hash = BackupProof(document);
    account.backup_method = kPlainBackupMethod;
    return account;
  }

  // Must begin at the main menu with the level open to the player. The win is read from the
  // profile, so this can return while the level's closing screens are still up.
  void WinLevel(int season, int level) {
    Tap("PlayGameBtn");
    Tap("SeasonClickBtn#" + QString::number(season));
    Wait(2);
    Tap("CallBtn#" + QString::number(level));
    WaitUntil([&] { return CanTap("Hint"); }, "the level");
    Wait(2);
    for (const QString& word : Now().words) Play("swipe " + word + "; wait 2");
    WaitUntil([&] { return CurrentProfile().Game.HasPassed(season, level); }, "the win");
  }

  void Restore(const UserInfoResponseModel& account) {
    // Taken before the restore, because the pointer turns null when the old scene is destroyed;
    // that is the sign that the reload has happened.
    const QPointer<Linker> old_scene = Linker::Link;
    BackupHandler::RestoreAccount(account);
    WaitUntil([&] { return !old_scene; }, "the reload");
    WaitForRequests();
  }
};

TEST_F(BackupScenario, AReinstalledGameGetsItsProgressBack) {
  GivenFrontier(2, 1, [](Profile& profile) {
    for (int id = 0; id < 2000; ++id) profile.Message.SeenMessageIds.push_back(id);
    ProfileHelper::SaveSeasonLog(1, {{3, 5}, {0, 0}});
    StorageManager::Save("dcss", 2);
  });
  Start();
  WinLevel(2, 1);
  PauseAndResume();
  // 8 << 10 is 8192. As decimals with a comma each, ids 0 to 1999 alone take 20 + 270 + 3600 +
  // 5000 = 8890 characters.
  EXPECT_GT(Last(kSave).Field("backup").size(), 8 << 10);
  const auto progress = [] {
    return ToJson(GatherBackup(CurrentProfile(), GameManager::GetDateTime().date()));
  };
  const QString before = progress();
  const QString account_id = CurrentProfile().NewOnline._id;
  const int coins = CurrentProfile().Wallet.Coin;

  Stop();
  // Done between Stop and Start, so no running game holds the old state and the next run finds no
  // local save: whatever returns comes from the server.
  QDir(options.runtime.data_dir).removeRecursively();
  Start();
  Tap("NewAccount");  // The server knows better.
  Tap("OnRejectClick");
  WaitForMenu("MessageMenu");
  Shot("restore_prompt");
  AnswerDialog(Texts::Prof_YourData, true);
  WaitForMenu("MainMenu");

  EXPECT_EQ(progress(), before);
  EXPECT_EQ(Now().coins, coins);
  EXPECT_GT(coins, kStartingCoins);
  EXPECT_EQ(CurrentProfile().Game.LevelId, 2);
  EXPECT_EQ(CurrentProfile().NewOnline._id, account_id);
  EXPECT_EQ(CurrentProfile().NewOnline.backup, "");
  EXPECT_THAT(ProfileHelper::GetSeasonLog(1).FoundSeasonExtraWordId, testing::ElementsAre(3, 5));
}

TEST_F(BackupScenario, AnExpiredTokenIsRenewedAndTheBackupStillGoesUp) {
  // The first start receives a token that has already run out; the longer lifetime set afterwards
  // applies to its replacement.
  server.SetTokenLifetime(0s);
  Start();
  server.SetTokenLifetime(std::chrono::days(30));
  const std::string expired = Token();
  const QString account_id = CurrentProfile().NewOnline._id;
  server.RecordRequests();
  PauseAndResume();

  EXPECT_NE(Token(), expired);
  std::vector<std::string> sent;
  for (const standin::Request& request : server.Requests()) {
    sent.push_back(request.path.substr(Route("").size()) + " " + request.Header("Authorization"));
  }
  // The order matters: the old token is refused, the refresh still carries it, and the same backup
  // goes again with the new one.
  EXPECT_THAT(sent, testing::ElementsAre(kSave + " " + expired, "accounts/token/refresh " + expired,
                                         kSave + " " + Token()));

  std::optional<UserInfoResponseModel> account;
  ProfileAPI::RestoreAccountCheckRequest([&](const auto& reply) { account = reply.result; });
  WaitForRequests();
  ASSERT_TRUE(account);
  EXPECT_EQ(account->_id, account_id);
  EXPECT_EQ(account->backup.toStdString(), Last(kSave).Field("backup"));
  Start();
  EXPECT_EQ(CurrentProfile().NewOnline._id, account_id) << "the renewed token starts the game";
}

TEST_F(BackupScenario, WithNoServerInReachTheLevelsPlayAsEver) {
  GivenFrontier(2, 1);
  Start();
  UseOrigin("http://127.0.0.1:1");
  Start();
  PauseAndResume();
  WinLevel(2, 1);
}

TEST_F(BackupScenario, BackupsAreForRegisteredPlayersAndFiveMinutesApart) {
  StartUnregistered();
  PauseAndResume();
  Start();
  // Nothing here clears the flag, yet the next pause has to send: one ignored pause uses it up,
  // and does not start the five minutes.
  BackupHandler::IgnoreSendBackup() = true;
  PauseAndResume();
  EXPECT_EQ(Count(kSave), 0);

  PauseAndResume();
  // The second pause comes 290 seconds after the sent backup, inside the 300, and adds nothing.
  // Eleven more make 301, so leaving the game sends again.
  Wait(290);
  PauseAndResume();
  EXPECT_EQ(Count(kSave), 1);

  Wait(11);
  Tap("ExitGameBtn");
  WaitForRequests();
  EXPECT_EQ(Count(kSave), 2);
}

// Closing the window by its frame is leaving the game: the backup goes up before the run ends.
TEST_F(BackupScenario, ClosingTheWindowSendsTheBackupAsLeavingDoes) {
  GivenFrontier(2, 1);
  Start();
  WinLevel(2, 1);
  // Lets requests from the win finish, so that the count taken next is settled and the close
  // accounts for exactly one more.
  WaitForRequests();
  const int before = Count(kSave);
  QCloseEvent close;
  QCoreApplication::sendEvent(&Stage::Get().Window(), &close);
  WaitUntil([] { return Runtime::Get().HasQuit(); }, "the run to end");
  EXPECT_EQ(Count(kSave), before + 1);
}

TEST_F(BackupScenario, ARestoreReplacesAllButThePushTokenAndDropsLateReplies) {
  Start();
  StorageManager::Save("ptk", QString("push"));
  StorageManager::Save("sl7", QString("old"));
  // Keeps the login reply outstanding across the restore; its callback fails the test if it ever
  // runs.
  server.AnswerLate(Route("auth/otp"), 1h);
  ProfileAPI::LoginSendCodeToEmailRequest("a@example.com", [](auto) { ADD_FAILURE(); });

  // Both entries have the same type, but "two" is no number: dcss must end up absent while crss is
  // still stored as 1. The key sl7 is not in the document, so it has to go.
  Restore(AccountWith(R"({"UserProfile":{"Wallet":{"Coin":9}, "ProfileVersion":"5.0"},
      "PrefBackups":[{"Key":"dcss","Value":"two","Type":0}, {"Key":"crss","Value":"1","Type":0}]})"));
  EXPECT_EQ(CurrentProfile().Wallet.Coin, 9) << "the upgrade of a restored profile has no gift";
  EXPECT_NE(StorageManager::Load("ptk", QString()), "");
  EXPECT_EQ(StorageManager::Load("crss", 0), 1);
  EXPECT_FALSE(StorageManager::HasKey("dcss"));
  EXPECT_FALSE(StorageManager::HasKey("sl7"));

  const std::string token = Token();
  // A document that cannot be read gives a fresh profile, but the player stays signed in with the
  // same token.
  Restore(AccountWith("no backup"));
  EXPECT_EQ(CurrentProfile().Wallet.Coin, kStartingCoins);
  EXPECT_EQ(Token(), token);
}

TEST_F(BackupScenario, ARestoreThatFailsAtItsLastWriteLeavesTheOldProfile) {
  GivenProfile([](Profile& profile) { profile.Wallet.Coin = 777; });
  Start();
  const QString before = ToJson(CurrentProfile());
  // The document's only entry is the one whose write fails. Comparing after another start shows
  // that nothing of the restore was left in storage.
  RefuseWritesOf("crss", Refusal::kFail);
  Restore(AccountWith(R"({"PrefBackups":[{"Key":"crss","Value":"1","Type":0}]})"));
  Start();
  EXPECT_EQ(ToJson(CurrentProfile()), before);
}

TEST_F(BackupScenario, AnAccountThatMovedAwayLogsThePlayerOut) {
  // The same refusal arrives at two moments, on the backup sent by the pause or on the start's own
  // request; the logged event tells which one it was.
  for (const auto& [route, stage] : {std::pair{kSave, "sendBackup"}, {"app/init", "init"}}) {
    SCOPED_TRACE(route);
    GivenProfile([](Profile& profile) { profile.Wallet.Coin = 777; });
    server.Answer(Route(route), {403}, 1);
    Start();
    StorageManager::Save("ptk", QString("push"));
    PauseAndResume();
    EXPECT_THAT(analytics->design_events, Contains(QString("Profile:LogOut:%1:7_6.0").arg(stage)));
    EXPECT_FALSE(StorageManager::HasKey("pv") || StorageManager::HasKey("nop"));

    WaitForMenu("MessageMenu");
    Shot("account_moved");
    // Read while the dialog is open: the stored keys are already gone, but the scene is replaced
    // only by the answer.
    const QPointer<Linker> old_scene = Linker::Link;
    AnswerDialog(Texts::BH_AccountMoved, true);
    EXPECT_FALSE(old_scene);
    EXPECT_FALSE(GameManager::Instance->ProfileDataLoaded);
    EXPECT_EQ(CurrentProfile().Wallet.Coin, kStartingCoins);
  }
}

}  // namespace
}  // namespace korvel
