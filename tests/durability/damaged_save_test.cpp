// A saved game that does not open: the player is asked in the game's window, and the file is kept
// whatever the answer.

#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/core/runtime.h"
#include "engine/data/folder_lock.h"
#include "support/files.h"
#include "support/game_test.h"
#include "support/someone_else.h"

namespace korvel {
namespace {

using testing::Contains;
using testing::SizeIs;

constexpr char kMenu[] = "DamagedSaveMenu";
constexpr int kCoins = 777;

// A way to spoil a save: its name for the failure trace, and the step done to a store that was
// sound until then.
struct Damage {
  const char* name;
  std::function<void(const QString& path)> done_to;
};

// The order matters: AFolderThatRefusesANewGameToo picks the overwritten case by its index.
const Damage kDamages[] = {
    {"cut short",
     [](const QString& path) {
       const QByteArray whole = ReadFile(path);
       WriteFile(path, whole.first(whole.size() / 2));
     }},
    {"overwritten",
     [](const QString& path) { WriteFile(path, QByteArray(8192, '\x5a').prepend("KRVL")); }},
    {"unreadable", [](const QString& path) { chmod(qPrintable(path), 0); }},
    {"of no bytes", [](const QString& path) { WriteFile(path, {}); }},
    // Whatever it holds is not the game's to change.
    {"another program's",
     [](const QString& path) {
       // The log files go with the store, so that the new database does not meet a log that
       // belongs to the old one.
       for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(path + suffix);
       sqlite3* other = nullptr;
       sqlite3_open(qPrintable(path), &other);
       sqlite3_exec(other, "CREATE TABLE notes(line TEXT); INSERT INTO notes VALUES('mine')",
                    nullptr, nullptr, nullptr);
       sqlite3_close(other);
     }},
};

class DamagedSaveScenario : public GameTest {
 protected:
  DamagedSaveScenario() { AllowWarning("Asking what to do, since the game cannot open"); }

  const QString& Folder() const { return options.runtime.data_dir; }
  QString Path() const { return Folder() + "/prefs.db"; }

  // The saved game of someone who has played a while, then damaged. Returns its bytes.
  QByteArray GivenDamagedSave(const Damage& damage) {
    // Each round begins with an empty folder, or the file set aside in the round before would be
    // counted again.
    QDir(Folder()).removeRecursively();
    GivenProfile([](Profile& profile) {
      profile.Wallet.Coin = kCoins;
      profile.Game.LevelId = 3;
    });
    damage.done_to(Path());
    const QByteArray bytes = ReadBack(Path());
    SomeoneElse::Take(QFileInfo(Folder()).path());
    return bytes;
  }

  // What a file holds, though it may have been made unreadable.
  static QByteArray ReadBack(const QString& path) {
    // A file of mode 0 gets the owner's read bit for the moment of reading, then its old mode
    // back, so that looking at it does not undo the damage.
    struct stat before {};
    stat(qPrintable(path), &before);
    chmod(qPrintable(path), before.st_mode | S_IRUSR);
    const QByteArray bytes = ReadFile(path);
    chmod(qPrintable(path), before.st_mode);
    return bytes;
  }

  // The store and its log, which are all that the game is asked about.
  FileContents Saved() const {
    FileContents files;
    // The pattern also matches files set aside, so a comparison of two snapshots notices a copy or
    // a rename as well as a changed byte.
    for (const QFileInfo& file : QDir(Folder()).entryInfoList({"prefs.db*"}, QDir::Files)) {
      files[file.fileName()] = ReadBack(file.filePath());
    }
    return files;
  }

  QStringList SetAside() const {
    // Sorted by name, which is also the order of time, since the names end in a date and time
    // written from the year down.
    return QDir(Folder()).entryList({"prefs.db.damaged-*"}, QDir::Files, QDir::Name);
  }

  void ExpectTheQuestion() {
    WaitForMenu(kMenu);
    EXPECT_THAT(Now().texts, Contains(DrawnText(Text(Texts::SaveDamaged))));
    // Other buttons may be there too; these two are the ones the tests need.
    EXPECT_THAT(Now().buttons, testing::IsSupersetOf({"NewGameBtn", "ExitBtn"}));
  }
};

TEST_F(DamagedSaveScenario, LeavingKeepsTheFileAndANewGameSetsItAsideUnderItsTime) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    const QByteArray damaged = GivenDamagedSave(damage);
    const FileContents before = Saved();
    // Held until the end of the round, so both starts and the checks after them happen while it
    // lives.
    const auto as_player = SomeoneElse::Become();

    Start();
    ExpectTheQuestion();
    Shot("damaged_save");
    Tap("ExitBtn");
    EXPECT_TRUE(Runtime::Get().HasQuit());
    // The game is stopped before the comparison, so that what it might write while closing counts
    // too.
    Stop();
    EXPECT_TRUE(Saved() == before);

    // The same file is opened a second time: leaving has settled nothing, and the question must
    // come back.
    Start();
    ExpectTheQuestion();
    Tap("NewGameBtn");
    WaitForMenu("EnteranceAccountCheckMenu");
    ASSERT_THAT(SetAside(), SizeIs(1));
    const QString aside = Folder() + '/' + SetAside()[0];
    // The damaged bytes must survive exactly, including a file of no bytes and one with another
    // program's table.
    EXPECT_TRUE(ReadBack(aside) == damaged);
    // The time is written with hyphens throughout: a four-digit year, month and day, a T, then
    // hours, minutes and seconds.
    EXPECT_THAT(SetAside()[0].toStdString(),
                testing::MatchesRegex(
                    R"(prefs\.db\.damaged-[0-9]{4}(-[0-9]{2}){2}T[0-9]{2}(-[0-9]{2}){2})"));

    Play("tap NewAccount; tap OnRejectClick");
    WaitForMenu("MainMenu");
    // The damaged save had 777 coins, so 280 shows that nothing was carried over from it.
    EXPECT_EQ(Now().coins, 280);
    // Starts once more on the new save: this time no question comes, the account is there, and no
    // second file is set aside.
    Start();
    LeaveDailyWheel();
    EXPECT_TRUE(CurrentProfile().NewOnline.IsRegister());
    EXPECT_THAT(SetAside(), SizeIs(1));
    Stop();
  }
}

TEST_F(DamagedSaveScenario, AFolderThatRefusesANewGameToo) {
  const QByteArray damaged = GivenDamagedSave(kDamages[1]);
  // Mode 0500 lets the folder be listed and entered, but no file in it can be created, renamed or
  // removed, so the old save cannot be set aside.
  chmod(qPrintable(Folder()), 0500);
  const FileContents before = Saved();
  AllowWarning("No new game either");
  AllowWarning("Playing without servers");
  {
    // The block ends this object's life before the folder's mode is put back below.
    const auto as_player = SomeoneElse::Become();
    Start();
    ExpectTheQuestion();
    Tap("NewGameBtn");
    // The button's disappearance is the sign that the attempt was made and failed; the new message
    // is looked for after that.
    WaitUntil([&] { return !CanTap("NewGameBtn"); }, "the new game to be refused");
    EXPECT_THAT(Now().texts, Contains(DrawnText(Text(Texts::SaveDamaged_NoNewGame))));
    Shot("damaged_save_no_new_game");
    Tap("ExitBtn");
    EXPECT_TRUE(Runtime::Get().HasQuit());
    Stop();
  }
  chmod(qPrintable(Folder()), 0700);
  EXPECT_TRUE(Saved() == before);
}

// Neither a folder that takes no file nor one that another game holds is a damaged save: the
// player is told which it is, offered only to leave, and nothing in the folder changes.
TEST_F(DamagedSaveScenario, AFolderThatTakesNoFileOrIsInUseOffersOnlyToLeave) {
  const auto refuse = [&] {
    chmod(qPrintable(Folder()), 0500);
    // A shared pointer to nothing still runs its deleter when the last owner goes, which gives the
    // folder its write permission back even if the test leaves early.
    return std::shared_ptr<void>(nullptr, [&](void*) { chmod(qPrintable(Folder()), 0700); });
  };
  // The lock is held by the test itself, which plays the part of the other game for as long as the
  // pointer lives.
  const auto hold = [&] { return std::make_shared<FolderLock>(Folder()); };
  const struct {
    const char* name;
    std::function<std::shared_ptr<void>()> trouble;
    Texts told;
  } cases[] = {{"read-only", refuse, Texts::SaveRefused}, {"in use", hold, Texts::SaveInUse}};
  AllowWarning("Asking what to do, since the game cannot");
  AllowWarning("Leaving, since another game is using the data folder");
  AllowWarning("Playing without servers");
  for (const auto& [name, trouble, told] : cases) {
    SCOPED_TRACE(name);
    QDir(Folder()).removeRecursively();
    QDir().mkpath(Folder());
    // The folder in use holds a sound save with coins, while the read-only one stays empty, so
    // neither case involves a damaged file.
    if (told == Texts::SaveInUse)
      GivenProfile([](Profile& profile) { profile.Wallet.Coin = kCoins; });
    SomeoneElse::Take(QFileInfo(Folder()).path());
    const FileContents before = ReadFiles(Folder());
    {
      const auto as_player = SomeoneElse::Become();
      // Declared after as_player, so it is released first: the mode or the lock is given back
      // while as_player still lives.
      const std::shared_ptr<void> held = trouble();
      Start();
      WaitForMenu(kMenu);
      Shot(told == Texts::SaveInUse ? "save_in_use" : "save_refused");
      EXPECT_THAT(Now().texts, Contains(DrawnText(Text(told))));
      // The list must match exactly here: a button for a new game would be an error, since one
      // could not be saved in this folder.
      EXPECT_THAT(Now().buttons, testing::ElementsAre("ExitBtn"));
      Tap("ExitBtn");
      EXPECT_TRUE(Runtime::Get().HasQuit());
      Stop();
    }
    // Compares the whole folder and not just the store, so a stray new file would fail it too.
    EXPECT_TRUE(ReadFiles(Folder()) == before);
  }
}

}  // namespace
}  // namespace korvel
