// Saves that the disk refuses: the player is told once, plays on, and loses nothing that was saved.

#include <sys/stat.h>

#include <QQuickWindow>

#include "board/tutorial/learn_manager.h"
#include "core/profile/storage_manager.h"
#include "durability/saved_game.h"
#include "engine/core/frame_clock.h"
#include "engine/scene/stage.h"
#include "engine/widgets/raster_store.h"
#include "support/files.h"
#include "support/player_test.h"
#include "support/private_mounts.h"
#include "support/someone_else.h"

namespace korvel {
namespace {

// What the saves themselves take of the room that the pictures leave them.
constexpr qint64 kSlackForSaves = 1 << 20;

// Each test writes a save first, then makes writing fail by one means, and checks both what the
// player sees and what the disk still holds.
class RefusedSaveScenario : public PlayerTest {
 protected:
  RefusedSaveScenario() { AllowWarning("Saving failed"); }

  const QString& Folder() const { return options.runtime.data_dir; }
  QString Saved() const { return ToJson(SavedGame::In(Folder())); }
  // The match is a substring, so a log beside the database, such as prefs.db-wal, is compared byte
  // for byte along with prefs.db itself.
  FileContents SavedFiles() const {
    FileContents files = ReadFiles(Folder());
    std::erase_if(files, [](const auto& file) { return !file.first.contains("/prefs.db"); });
    return files;
  }

  // Counts each time the notice comes up, from the start on.
  void StartCountingNotices() {
    Start();
    notices_ = 0;
    // Counts only the change from hidden to shown: frames reading no, yes, yes, no, yes give 2.
    // The flag lives in the lambda, so each call of StartCountingNotices begins with it false.
    Runtime::Get().Clock().OnFrame.Add(driver.get(), [this, shown = false](double) mutable {
      const bool now = DialogText() == Text(Texts::SaveFailed);
      if (now && !shown) ++notices_;
      shown = now;
    });
  }

  int notices_ = 0;
};

TEST_F(RefusedSaveScenario, ThePlayerIsToldOnceUntilASaveSucceedsAgain) {
  GivenProfile([](Profile& profile) {
    profile.Game.SeasonId = profile.Game.LastSeenSeasonId = 1;
    // With every lesson marked as learned, none is left to be taught when the level opens.
    for (int id = 0; id < LearnManager::LearnCount; ++id) profile.Game.LearnedId.push_back(id);
  });
  StartCountingNotices();
  Me().OpenCurrentLevel();
  // SavedGame::In reads the coins from this same key.
  RefuseWritesOf("co");
  Tap("Hint");
  WaitForMenu("MessageMenu");
  EXPECT_EQ(notices_, 1);
  Shot("save_failed");
  Tap("OnOkClick");
  // This save is refused as well, but the count must stay at 1.
  Tap("Hint");
  Wait(1);
  EXPECT_EQ(Now().menu, "LevelManager");
  EXPECT_EQ(notices_, 1) << "told once";

  // One save that succeeds between two refusals makes the next refusal news again, so the count
  // goes from 1 to 2.
  AllowWritesOf("co");
  Tap("Hint");
  Wait(1);
  RefuseWritesOf("co");
  Tap("Hint");
  WaitForMenu("MessageMenu");
  EXPECT_EQ(notices_, 2) << "told again after a save that succeeded";

  // A save that succeeds meanwhile takes the notice away, for it is no longer true.
  AllowWritesOf("co");
  // The key differs from the refused one: a success under another key is enough to take the notice
  // down.
  StorageManager::Save("co-check", 1);
  Wait(1);
  EXPECT_EQ(Now().menu, "LevelManager");
}

TEST_F(RefusedSaveScenario, AReadOnlySaveIsPlayedOnAndFoundAsItWas) {
  const struct {
    const char* name;
    // The second case leaves the file itself writable, but SQLite cannot create its journal or log
    // beside it in a folder of mode 0500.
    mode_t folder, file;
  } cases[] = {{"read-only file", 0700, 0400}, {"read-only folder", 0500, 0600}};
  for (const auto& [name, folder_mode, file_mode] : cases) {
    SCOPED_TRACE(name);
    UseDevice(name);
    GivenProfile([](Profile& profile) { profile.Wallet.Coin = 500; });
    const QString saved = Saved();
    const FileContents files = SavedFiles();
    SomeoneElse::Take(QFileInfo(Folder()).path());
    for (const auto& [path, bytes] : files) chmod(qPrintable(path), file_mode);
    chmod(qPrintable(Folder()), folder_mode);
    AllowWarning("Playing without servers");
    {
      // Mode bits do not hold back root, so the game has to run as another user. The guard's scope
      // ends before the folder is opened up and compared.
      const auto as_player = SomeoneElse::Become();
      StartCountingNotices();
      EXPECT_EQ(Now().coins, 500);
      Me().PlayCurrentLevel();
      Me().OpenCurrentLevel();
      EXPECT_EQ(notices_, 1);
      EXPECT_GT(Now().coins, 500) << "the win was paid, if not saved";
      // A new start reads the disk again, so the unsaved win is gone and the 500 coins are back.
      Start();
      EXPECT_EQ(Now().coins, 500);
      Stop();
    }
    chmod(qPrintable(Folder()), 0700);
    EXPECT_TRUE(SavedFiles() == files);
    EXPECT_EQ(Saved(), saved);
  }
}

TEST_F(RefusedSaveScenario, AFullDiskIsPlayedOnAndKeepsWhatWasSavedTillThereIsRoom) {
  if (!InPrivateMounts()) return;
  // The disk is mounted before the profile is written, so that the save lands on it, and is filled
  // only afterwards.
  SmallDisk disk(Folder(), 8 << 20);
  if (!disk.IsMounted()) return;
  GivenProfile([](Profile& profile) { profile.Wallet.Coin = 500; });
  const QString saved = Saved();
  disk.FillLeaving(0);
  AllowWarning("Playing without servers");

  StartCountingNotices();
  EXPECT_EQ(Now().coins, 500);
  Me().PlayCurrentLevel();
  Me().OpenCurrentLevel();
  EXPECT_EQ(notices_, 1);
  Start();
  EXPECT_EQ(Saved(), saved);
  EXPECT_EQ(Now().coins, 500);

  disk.Empty();
  // Counting starts again from 0, so the last check covers only play with room on the disk.
  StartCountingNotices();
  Me().PlayCurrentLevel();
  const int won = Now().coins;
  EXPECT_GT(won, 500);
  Start();
  EXPECT_EQ(Now().coins, won);
  EXPECT_EQ(notices_, 0);
}

// Pictures drawn at the first start would fill a nearly full disk, and the new account would not be
// saved.
TEST_F(RefusedSaveScenario, PicturesLeaveTheFirstSaveItsRoom) {
  if (!InPrivateMounts()) return;
  const struct {
    qint64 free;
    // With 4 MiB free the reserve is already short and no picture may be kept. In the second case
    // 4 MiB lie above the reserve, and pictures may use them.
    bool pictures_kept;
  } cases[] = {{4 << 20, false}, {RasterStore::kSpareBytes + (4 << 20), true}};
  for (const auto& [free, pictures_kept] : cases) {
    SCOPED_TRACE(free);
    UseDevice(QString::number(free));
    SmallDisk disk(Folder(), RasterStore::kSpareBytes + (16 << 20));
    if (!disk.IsMounted()) return;
    disk.FillLeaving(free);

    StartCountingNotices();
    const auto draw = [] { Stage::Get().Window().grabWindow(); };
    draw();
    Play("tap NewAccount; tap OnRejectClick");
    WaitForMenu("MainMenu");
    WaitForRequests();
    draw();
    Stop();
    EXPECT_EQ(notices_, 0);
    EXPECT_TRUE(SavedGame::In(Folder()).has_account);

    const QDir rasters(Folder() + "/rasters");
    EXPECT_EQ(!rasters.entryList(QDir::Files).isEmpty(), pictures_kept);
    EXPECT_THAT(rasters.entryList({"*.part"}, QDir::Files), testing::IsEmpty());
    // The saves may have eaten up to 1 MiB into the reserve, which is not the pictures' doing.
    if (pictures_kept) EXPECT_GE(disk.FreeBytes() + kSlackForSaves, RasterStore::kSpareBytes);
  }
}

}  // namespace
}  // namespace korvel
