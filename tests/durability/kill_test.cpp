// The errand: restore a backup, then win a season's last level and the next one's first, buying a
// hint and claiming the jar in each. KORVEL_KILLS and KORVEL_KILL_SEED make the killing longer and
// different.

#include <iostream>
#include <random>

#include "account/api/profile_api.h"
#include "account/backup/backup_document.h"
#include "board/level/level_manager.h"
#include "core/content/content.h"
#include "durability/saved_game.h"
#include "durability/watched_game.h"
#include "engine/data/key_value_store.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/game_test.h"

namespace korvel {
namespace {

constexpr int kFirstSeason = 2;
constexpr int kLevelsToWin = 2;
constexpr int kCoinsBeforeRestore = 77;
constexpr int kCoinsInBackup = 1000;
constexpr int kWordsInJar = 60;
constexpr int kMostMoves = 600;
constexpr int kDefaultKills = 5;
constexpr int kMostWritesBetweenKills = 80;

int LevelsWon(const GameProfileClass& game) {
  return game.SeasonId > kFirstSeason ? 1 + game.LevelId : 0;
}

int HintsInCurrentLevel(const GameProfileClass& game) {
  const HintLogClass& hints = game.HintLog;
  const bool is_current = hints.SeasonId == game.SeasonId && hints.LevelId == game.LevelId;
  return is_current ? static_cast<int>(hints.Log.size()) : 0;
}

// Decided by what is saved, so that a restart takes up the errand where it was left.
QString NextMove(const DriverReport& screen, const SavedGame& saved) {
  const GameProfileClass& game = saved.game;
  const bool jar_is_due = game.ExtraWordLevel <= LevelsWon(game);
  QStringList wanted;
  if (!saved.has_account) {
    wanted = {"OnOkClick"};
  } else if (screen.menu != "LevelManager" || screen.found.size() == screen.words.size()) {
    wanted = {"OnCancelClick",
              "OnOkClick",
              jar_is_due ? "ClaimBtnClick" : "ExitExtra",
              "BackFinishBtn",
              "ContinueHandelBtn",
              QString("CallBtn#%1").arg(game.LevelId),
              QString("SeasonClickBtn#%1").arg(game.SeasonId),
              "PlayGameBtn"};
  } else if (HintsInCurrentLevel(game) == 0) {
    wanted = {"Hint"};
  } else if (jar_is_due) {
    wanted = {"ExtraWordBtnClick"};
  } else {
    return "swipe " + screen.words[screen.found.size()];
  }
  const auto button = std::ranges::find_first_of(wanted, screen.buttons);
  return button == wanted.end() ? "wait 0.5" : "tap " + *button;
}

class KillTest : public GameTest {
 protected:
  // Leaves a phone that has lost its account, and a server that has that account's backup.
  KillTest() {
    GivenProfile();
    Start();
    jar_ = LoadGameInfo().ExtraWordLevels;
    seasons_ = {*LoadSeasonDatabase(kFirstSeason), *LoadSeasonDatabase(kFirstSeason + 1)};
    const QString backup = ToJson(Backup());
    ProfileAPI::SendBackupRequest(backup, BackupProof(backup));
    WaitForRequests();
    Stop();
    KeyValueStore(Folder() + "/prefs.db").Clear();
    GivenProfile([](Profile& profile) { profile.Wallet.Coin = kCoinsBeforeRestore; });
    first_files_ = ReadFiles(Folder());
  }

  const QString& Folder() const { return options.runtime.data_dir; }
  SavedGame Saved() const { return SavedGame::In(Folder()); }

  void ResetFolder() {
    QDir(Folder()).removeRecursively();
    WriteFiles(first_files_);
  }

  // Starts the game and plays to the errand's end. `on_rest` sees what is saved between commands.
  void RunErrand(const std::function<bool()>& on_write,
                 const std::function<void(const SavedGame&)>& on_rest) {
    SavedGame saved = Saved();
    last_move_ = "start";
    WatchedGame game(Folder(), on_write);
    DriverReport screen = game.Run("wait 0");
    ASSERT_EQ(screen.coins, saved.coins) << "The start shows other coins than were saved";
    for (int moves = 0; LevelsWon(saved.game) < kLevelsToWin; ++moves) {
      ASSERT_LT(moves, kMostMoves) << "No way on from " << ToJson(screen).toStdString();
      on_rest(saved);
      screen = game.Run(last_move_ = NextMove(screen, saved));
      if (!screen.error.isEmpty()) screen = game.Run("wait 0.5");
      saved = Saved();
    }
    on_rest(saved);
    last_move_ = "quit";
    game.Quit();
  }

  // Coins, points and the jar are what the content pays for the progress saved beside them.
  void ExpectBalanced(const SavedGame& saved) const {
    SCOPED_TRACE(("after " + last_move_ + ": " + ToJson(saved)).toStdString());
    const GameProfileClass& game = saved.game;
    if (!saved.has_account) {
      EXPECT_EQ(saved.coins, kCoinsBeforeRestore);
      return;
    }
    const int won = LevelsWon(game);
    int coins = kCoinsInBackup - LevelManager::HintPrice * (won + HintsInCurrentLevel(game));
    if (won > 0) coins += seasons_[0].Levels.back().Coin + seasons_[0].Coin;
    if (won > 1) coins += seasons_[1].Levels.front().Coin;
    int words = kWordsInJar;
    for (int step = 0; step < game.ExtraWordLevel; ++step) {
      coins += jar_.at(step).Coin;
      words -= jar_.at(step).WordCount;
    }
    EXPECT_EQ(saved.coins, coins);
    EXPECT_EQ(game.FoundExtraWordCount, words);
    EXPECT_EQ(game.Point, won > 0 ? seasons_[0].Point : 0);
  }

  QString last_move_;

 private:
  LocalBackupClass Backup() const {
    LocalBackupClass backup;
    backup.UserProfile.Wallet.Coin = kCoinsInBackup;
    backup.UserProfile.Game = {.SeasonId = kFirstSeason,
                               .LevelId = static_cast<int>(seasons_[0].Levels.size()) - 1,
                               .LastSeenSeasonId = kFirstSeason,
                               .FoundExtraWordCount = kWordsInJar,
                               .LearnedId = {0, 1, 2, 3, 4},
                               .ExtraWordLearned = true};
    // With every design dealt already, chance has no part in the errand.
    for (const SeasonDatabase& season : seasons_) {
      const SeasonLogClass log{.LevelLogs = std::vector(season.Levels.size(), 0)};
      backup.PrefBackups.push_back(
          {"sl" + QString::number(season.SeasonId), ToJson(log), PrefBackupValueTypeEnum::String});
    }
    return backup;
  }

  std::vector<ExtraWordLevelStruct> jar_;
  std::vector<SeasonDatabase> seasons_;
  FileContents first_files_;
};

TEST_F(KillTest, EveryRestartOpensAStateThatPlayCouldHaveReached) {
  // An unbroken errand gives those states, and shows what a kill after any one write would leave.
  QStringList reachable;
  QStringList after_writes;
  RunErrand(
      [&] {
        const SavedGame saved = Saved();
        ExpectBalanced(saved);
        after_writes += ToJson(saved);
        return true;
      },
      [&](const SavedGame& saved) { reachable += ToJson(saved); });
  reachable.removeDuplicates();
  std::cout << after_writes.size() << " writes lead through " << reachable.size() << " states\n";
  after_writes.removeDuplicates();
  ASSERT_EQ(after_writes, reachable);

  std::mt19937 random(FromEnvironment("KORVEL_KILL_SEED", 1));
  std::map<QString, int> kills_by_move;
  qsizetype reached = 0;
  const auto expect_no_setback = [&](const SavedGame& saved) {
    ExpectBalanced(saved);
    const qsizetype place = reachable.indexOf(ToJson(saved));
    EXPECT_GE(place, reached) << ToJson(saved).toStdString();
    reached = place;
  };
  ResetFolder();
  // The last errand is left in peace: it is the restart after the last kill.
  int kills_left = FromEnvironment("KORVEL_KILLS", kDefaultKills);
  while (!HasFailure()) {
    int writes_left = std::uniform_int_distribution(1, kMostWritesBetweenKills)(random);
    try {
      RunErrand([&] { return kills_left == 0 || --writes_left > 0; }, expect_no_setback);
      if (kills_left == 0) break;
      ResetFolder();
      reached = 0;
    } catch (const WatchedGame::Killed&) {
      --kills_left;
      ++kills_by_move[last_move_.section(' ', 0, last_move_.startsWith("tap") ? 1 : 0)];
      expect_no_setback(Saved());
    }
  }
  for (const auto& [move, kills] : kills_by_move) {
    std::cout << kills << " killed in: " << move.toStdString() << '\n';
  }
}

}  // namespace
}  // namespace korvel
