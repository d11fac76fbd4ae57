/*
 * Runs the key-value store and whole played games on a disk that is full, fills up or refuses
 * writes, and checks what a later open reads back. DiskTest works on a store in a folder of its
 * own, while DiskScenario plays levels and compares the saved game as JSON. The size limit, user
 * id and umask belong to the whole process, so a guard or TearDown puts each back before another
 * test runs.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QScopeGuard>
#include <csignal>

#include "driver/player.h"
#include "durability/saved_game.h"
#include "engine/data/key_value_store.h"
#include "support/board_test.h"
#include "support/error_log.h"
#include "support/fatal_error_matcher.h"
#include "support/files.h"

namespace korvel {
namespace {

using testing::IsEmpty;
using testing::Not;

// Until the result dies, this process can write to no file beyond that size.
auto FullDisk(rlim_t largest_file = 0) {
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // Only the soft limit drops. Keeping the hard one lets the guard raise it again without root's
  // rights.
  const rlimit full{largest_file, before.rlim_max};
  // By default this signal kills the process. Ignored, it lets the oversized write fail with an
  // error the store can handle.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  return qScopeGuard([=] {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
  });
}

class DiskTest : public testing::Test {
 protected:
  // Root may write anywhere, so it does these tests as someone else.
  void SetUp() override {
    constexpr uid_t kNobody = 65534;
    // The saved user id stays 0, which is what lets TearDown become root again.
    if (is_root_ && setresuid(kNobody, kNobody, 0) != 0) GTEST_SKIP() << "There is no other user";
    root_.emplace("/tmp/korvel-XXXXXX");
  }

  void TearDown() override {
    // A test may leave the folder at 0500, from which its owner can delete nothing. After a skip
    // there is no folder.
    if (root_) chmod(qPrintable(Folder()), S_IRWXU);
    root_.reset();
    ASSERT_TRUE(!is_root_ || setresuid(0, 0, 0) == 0);
  }

  // A space, # and ? would break a path put unescaped into a URI.
  QString Folder() const { return root_->filePath("data #1?"); }
  QString Path() const { return Folder() + "/prefs.db"; }

  // After a crash the last save is still in the log.
  void GivenSavedCoins(int coins, bool crashed) {
    chmod(qPrintable(Folder()), S_IRWXU);
    QDir(Folder()).removeRecursively();
    QDir().mkpath(Folder());
    std::optional<KeyValueStore> store(Path());
    store->Set("coins", coins);
    if (!crashed) return;
    // Copied while the store is open and put back once it has closed, as closing may fold the log
    // away.
    const auto files = ReadFiles(Folder());
    store.reset();
    WriteFiles(files);
  }

  const bool is_root_ = getuid() == 0;
  std::optional<QTemporaryDir> root_;
  const ErrorLog log_;
};

TEST_F(DiskTest, AFullDiskShowsWhatWasSavedAndKeepsIt) {
  for (const bool crashed : {false, true}) {
    SCOPED_TRACE(crashed);
    GivenSavedCoins(5, crashed);
    {
      // Declared before the store, so it outlives it: closing must cope with the full disk too.
      const auto full = FullDisk();
      KeyValueStore store(Path());
      EXPECT_EQ(store.GetInt("coins"), 5);
      store.Clear();
      store.Set("coins", 6);
    }
    EXPECT_EQ(KeyValueStore(Path()).GetInt("coins"), 5);
  }
}

TEST_F(DiskTest, ADiskThatFillsUpDuringPlayGoesOnSavingInTheRoomOfTheLog) {
  GivenSavedCoins(0, /*crashed=*/false);
  {
    const auto full = FullDisk(64 << 10);
    KeyValueStore store(Path());
    for (int coins = 1; coins <= 50; ++coins) store.Set("coins", coins);
  }
  // Shows that the limit was really met; otherwise 50 saves might simply have fitted.
  EXPECT_THAT(log_.Lines(), Not(IsEmpty()));
  EXPECT_EQ(KeyValueStore(Path()).GetInt("coins"), 50);
}

TEST_F(DiskTest, AReadOnlyFolderShowsWhatWasSavedAndStaysAsItIs) {
  const struct {
    mode_t folder;
    mode_t files;
  } cases[] = {{0500, 0600}, {0500, 0400}, {0700, 0400}};
  for (const auto [folder, files] : cases) {
    for (const bool crashed : {false, true}) {
      SCOPED_TRACE(testing::Message() << std::oct << folder << ' ' << files << ' ' << crashed);
      GivenSavedCoins(5, crashed);
      const auto before = ReadFiles(Folder());
      for (const auto& [path, bytes] : before) chmod(qPrintable(path), files);
      chmod(qPrintable(Folder()), folder);
      {
        KeyValueStore store(Path());
        EXPECT_EQ(store.GetInt("coins"), 5);
        store.Set("coins", 6);
      }
      EXPECT_TRUE(ReadFiles(Folder()) == before);
    }
  }
}

TEST_F(DiskTest, AReadOnlyFolderWhoseLogCannotBeReadIsRefusedAndNotShownOutOfDate) {
  GivenSavedCoins(5, /*crashed=*/true);
  // Without this index the log needs a new one, which a 0500 folder forbids.
  QFile::remove(Path() + "-shm");
  chmod(qPrintable(Folder()), 0500);
  const auto before = ReadFiles(Folder());
  EXPECT_THAT([&] { KeyValueStore store(Path()); }, FailsNaming("prefs.db"));
  EXPECT_TRUE(ReadFiles(Folder()) == before);
}

class DiskScenario : public BoardTest {
 protected:
  QString Saved() const { return ToJson(SavedGame::In(options.runtime.data_dir)); }
};

TEST_F(DiskScenario, PlayOnAFullDiskIsSavedWholeOnceThereIsRoom) {
  const auto play = [&](bool disk_is_full) {
    UseDevice(disk_is_full ? "full" : "roomy");
    GivenFrontier(2, 9, [](Profile& profile) { profile.Game.FoundExtraWordCount = 5; });
    Start();
    Player player(*driver);
    player.OpenCurrentLevel();
    const QString before = Saved();
    {
      const auto full = FullDisk(disk_is_full ? 0 : RLIM_INFINITY);
      player.BuyHint();
      player.ClaimJar();
      player.WinLevel();
      player.LeaveVictory();
    }
    // One check for both runs: with room the save must change, on a full disk it must not.
    EXPECT_EQ(Saved() == before, disk_is_full);
    // There is room again, so this hint's save must also carry the earlier hint, jar and win.
    player.OpenCurrentLevel();
    player.BuyHint();
    return Saved();
  };
  const QString with_room = play(false);
  AllowWarning("Saving failed");
  EXPECT_EQ(play(true), with_room);
}

TEST_F(DiskScenario, TheDataFolderAndItsFilesAreTheUsersAlone) {
  const QString folder = options.runtime.data_dir;
  // With no mask, the modes seen below are those the game itself asked for.
  const auto restore_mask = qScopeGuard([mask = umask(0)] { umask(mask); });
  QDir().mkpath(folder);
  GivenProfile();
  Start();
  // "." stays in the list, so the folder itself is checked too.
  const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotDot);
  EXPECT_GE(entries.size(), 3);
  for (const QFileInfo& entry : entries) {
    // Qt gives each class one hex digit: mode 0640 reads as 0x6640, and masking leaves 0x40, a
    // failure.
    constexpr int kGroupAndOthers = 0x77;
    EXPECT_EQ(entry.permissions().toInt() & kGroupAndOthers, 0) << qPrintable(entry.fileName());
  }
}

}  // namespace
}  // namespace korvel
