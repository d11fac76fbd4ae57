// Six errands, each killed among its writes. The main levels': restore a backup, then win a
// season's last level and the next one's first, buying a hint, claiming the jar and watching the
// video at the end of each. The daily challenge's: play a day of three steps, buying a hint in
// each, with the month's first medal at the first step's end. The crossword's: from the main menu,
// play the first season's last level, buying a hint, then claim the word chest and the season's
// chest that it brings. The shop's: buy two coin packs. The gems': buy two gem packs on the online
// page, each booked on the game server. The daily wheel's: register with the first start of the
// day, and flick the wheel; it is also killed while it spins. KORVEL_KILLS and KORVEL_KILL_SEED
// make the killing longer and different.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <iostream>
#include <random>

#include "account/api/profile_api.h"
#include "account/backup/backup_document.h"
#include "board/level/level_manager.h"
#include "core/content/content.h"
#include "core/profile/storage_manager.h"
#include "durability/saved_game.h"
#include "durability/watched_game.h"
#include "engine/data/key_value_store.h"
#include "modes/challenge/dc_achivement.h"
#include "modes/challenge/dc_manager.h"
#include "modes/crossword/crossy_game_info.h"
#include "modes/crossword/crossy_rules.h"
#include "rewards/shop/store_catalog_repository.h"
#include "rewards/wheel/daily/wheel_tuning.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/game_test.h"

namespace korvel {
namespace {

constexpr int kEndOfLevelVideoCoins = 20;  // As the stand-in's ads configuration has it.

// Counters are saved under random offsets, which each save draws anew: a state holds their values.
QJsonValue WithPlainCounters(const QJsonValue& value) {
  if (value.isArray()) {
    QJsonArray items;
    for (const QJsonValue& item : value.toArray()) items.append(WithPlainCounters(item));
    return items;
  }
  if (!value.isObject()) return value;
  QJsonObject object = value.toObject();
  if (object.keys() == QStringList{"offset", "value"}) {
    return object["value"].toInteger() - object["offset"].toInteger();
  }
  for (auto member = object.begin(); member != object.end(); ++member) {
    *member = WithPlainCounters(*member);
  }
  return object;
}

// A saved game as a state of play. Whether a medal's award has been shown is left out: opening the
// calendar again, as a player may at any time, shows it. So are the videos at the ends of levels,
// which a player may leave unwatched: ExpectBalanced checks that each paid once. Orders are
// counted, since each run pays under ids of its own; the ledger is the store's. Gems are held once
// credited, whether the game server has booked them yet or not: ExpectBalanced checks the booking.
// The design of a crossword level not begun is fetched again each time the home is opened.
QString StateOf(SavedGame saved) {
  for (DCLogMonthAchiveModel& medal : saved.dc_month.AchivementsLog) medal.Ui = false;
  saved.coins -= saved.level_videos * kEndOfLevelVideoCoins;
  saved.level_videos = 0;
  for (qsizetype order = 0; order < std::ssize(saved.credited_orders); ++order) {
    saved.credited_orders[order] = QString::number(order);
  }
  saved.unconsumed_orders.clear();
  for (const UnbookedGemOrderClass& order : saved.unbooked_gems) {
    const auto booked =
        std::ranges::find(saved.booked_gems, order.order_id, &UnbookedGemOrderClass::order_id);
    if (booked == saved.booked_gems.end()) saved.server_gems += order.gems;
  }
  saved.unbooked_gems.clear();
  saved.booked_gems.clear();
  CrossyGameLogClass& crossword = saved.crossword.Game;
  if (crossword.Log.empty() && crossword.HintLog.Log.empty()) saved.crossword.CurDesignId = -1;
  const QJsonDocument state(
      WithPlainCounters(QJsonDocument::fromJson(ToJson(saved).toUtf8()).object()).toObject());
  return QString::fromUtf8(state.toJson(QJsonDocument::Compact));
}

constexpr int kFirstSeason = 2;
constexpr int kLevelsToWin = 2;
constexpr int kCoinsBeforeRestore = 77;
constexpr int kCoinsInBackup = 1000;
constexpr int kWordsInJar = 60;
constexpr int kMostMoves = 600;
constexpr int kDefaultKills = 5;
constexpr int kMostWritesBetweenKills = 80;
// The end of a Tehran day far ahead: the errands of the levels have no daily wheel in their way.
constexpr double kWheelTaken = 32'503'680'000;

int LevelsWon(const GameProfileClass& game) {
  return game.SeasonId > kFirstSeason ? 1 + game.LevelId : 0;
}

int HintsInCurrentLevel(const GameProfileClass& game) {
  const HintLogClass& hints = game.HintLog;
  const bool is_current = hints.SeasonId == game.SeasonId && hints.LevelId == game.LevelId;
  return is_current ? static_cast<int>(hints.Log.size()) : 0;
}

QString NextLevelMove(const DriverReport& screen, const SavedGame& saved) {
  const GameProfileClass& game = saved.game;
  const bool jar_is_due = game.ExtraWordLevel <= LevelsWon(game);
  QStringList wanted;
  if (!saved.has_account) {
    wanted = {"OnOkClick"};
  } else if (screen.menu != "LevelManager" || screen.found.size() == screen.words.size()) {
    wanted = {"OnCancelClick",
              "OnOkClick",
              jar_is_due ? "ClaimBtnClick" : "ExitExtra",
              "AdWatched",
              "OnVideoAdsClick",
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

// Plays an errand to its end, and again with kills among its writes, checking each state saved.
class KillingTest : public GameTest {
 protected:
  // Decided by what is saved, so that a restart takes up the errand where it was left.
  virtual QString NextMove(const DriverReport& screen, const SavedGame& saved) const = 0;
  virtual bool IsDone(const SavedGame& saved) const = 0;
  // What is saved is what play pays for the progress saved beside it.
  virtual void ExpectBalanced(const SavedGame& saved) const = 0;

  const QString& Folder() const { return options.runtime.data_dir; }
  SavedGame Saved() const { return SavedGame::In(Folder()); }

  // Keeps the folder as it is now, for each errand to start from.
  void KeepFirstFiles() { first_files_ = ReadFiles(Folder()); }

  void ResetFolder() {
    QDir(Folder()).removeRecursively();
    WriteFiles(first_files_);
  }

  // Starts the game and plays to the errand's end. `on_rest` sees what is saved between commands.
  void RunErrand(const std::function<bool()>& on_write,
                 const std::function<void(const SavedGame&)>& on_rest) {
    SavedGame saved = Saved();
    last_move_ = "start";
    WatchedGame game(Folder(), on_write, arguments_);
    DriverReport screen = game.Run("wait 0");
    ASSERT_EQ(screen.coins, saved.coins) << "The start shows other coins than were saved";
    for (int moves = 0; !IsDone(saved); ++moves) {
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

  void ExpectEveryRestartToOpenAStatePlayCouldHaveReached() {
    // An unbroken errand gives those states, and shows what a kill after any one write would leave.
    QStringList reachable;
    QStringList after_writes;
    RunErrand(
        [&] {
          const SavedGame saved = Saved();
          ExpectBalanced(saved);
          after_writes += StateOf(saved);
          return true;
        },
        [&](const SavedGame& saved) { reachable += StateOf(saved); });
    reachable.removeDuplicates();
    std::cout << after_writes.size() << " writes lead through " << reachable.size() << " states\n";
    after_writes.removeDuplicates();
    ASSERT_EQ(after_writes, reachable);

    std::mt19937 random(FromEnvironment("KORVEL_KILL_SEED", 1));
    std::map<QString, int> kills_by_move;
    qsizetype reached = 0;
    const auto expect_no_setback = [&](const SavedGame& saved) {
      ExpectBalanced(saved);
      const qsizetype place = reachable.indexOf(StateOf(saved));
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

  QString last_move_;
  QStringList arguments_;  // Of the game, besides its folder and seed.

 private:
  FileContents first_files_;
};

class KillTest : public KillingTest {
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
    KeepFirstFiles();
  }

  QString NextMove(const DriverReport& screen, const SavedGame& saved) const override {
    return NextLevelMove(screen, saved);
  }
  bool IsDone(const SavedGame& saved) const override {
    return LevelsWon(saved.game) >= kLevelsToWin;
  }

  // Coins, points and the jar are what the content pays for the progress saved beside them.
  void ExpectBalanced(const SavedGame& saved) const override {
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
    EXPECT_LE(saved.level_videos, won);
    coins += saved.level_videos * kEndOfLevelVideoCoins;
    int words = kWordsInJar;
    for (int step = 0; step < game.ExtraWordLevel; ++step) {
      coins += jar_.at(step).Coin;
      words -= jar_.at(step).WordCount;
    }
    EXPECT_EQ(saved.coins, coins);
    EXPECT_EQ(game.FoundExtraWordCount, words);
    EXPECT_EQ(game.Point, won > 0 ? seasons_[0].Point : 0);
  }

 private:
  LocalBackupClass Backup() const {
    LocalBackupClass backup;
    backup.UserProfile.Wallet.Coin = kCoinsInBackup;
    backup.UserProfile.Gift.LastDailyRewardTimestamp = kWheelTaken;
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
};

TEST_F(KillTest, EveryRestartOpensAStateThatPlayCouldHaveReached) {
  ExpectEveryRestartToOpenAStatePlayCouldHaveReached();
}

// A day of three steps whose first answer is left to the hint: the others reach the threshold.
constexpr int kDcDay = 20167;
constexpr char kDcDate[] = "2025-03-20";  // 30 Esfand 1403, logged under SavedGame's month.
constexpr char kDcSteps[] = R"({
  "Id": 20167, "Date": "2025-03-20", "Ts": 1742428800, "stps": [45, 45, 65],
  "D": {"Data": [
    {"MainWord": "ماهی", "FirstShuffle": "هایم", "Words": ["مه", "ماه", "ماهی"], "PlayVoice": false},
    {"MainWord": "درخت", "FirstShuffle": "تخرد", "Words": ["در", "درخت", "رخت"], "PlayVoice": false},
    {"MainWord": "نامه", "FirstShuffle": "مناه", "Words": ["آهن", "ماه", "نام", "نامه"], "PlayVoice": false}
  ]}})";
constexpr int kDcStepCount = 3;
constexpr int kDcCoins = 300;
// One star short of the bronze medal, which the first step's end brings.
constexpr int kDcMonthStars = DCAchivement::BronzeStarGoal - 1;
const DCDayLogModel kDcDayBefore{.StarCount = 2, .Date = "2025-03-19"};

class DailyChallengeKillTest : public KillingTest {
 protected:
  DailyChallengeKillTest() {
    const standin::StandIn& server = ShareStandIn();
    StandIn().SetDailyChallenge(kDcSteps);
    QJsonObject origins;
    for (const char* name : {"AccountOrigin", "GameOrigin", "CatalogueOrigin", "LegacyOrigin",
                             "OfferOrigin", "AdNetworkOrigin"}) {
      origins[name] = QString::fromStdString(server.Origin());
    }
    QFile file(settings_.filePath("settings.json"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(origins).toJson());
    file.close();
    arguments_ = {"--settings", file.fileName()};
    GivenProfile([](Profile& profile) {
      profile.Game.SeasonId = 3;
      profile.Game.LevelId = 5;
      profile.Wallet.Coin = kDcCoins;
      StorageManager::Save(StorageManager::DcStartState, 2);
      SaveDCLog("dc-1403-12", {.StarCount = kDcMonthStars, .Days = {kDcDayBefore}});
    });
    KeepFirstFiles();
  }

  static int StepsDone(const SavedGame& saved) {
    return saved.dc_day.Id == kDcDay ? saved.dc_day.CurStepId : 0;
  }

  static int LettersHinted(const SavedGame& saved) {
    if (saved.dc_day.Id != kDcDay) return 0;
    int letters = 0;
    for (const DCHintWordLogClass& hint : saved.dc_day.HintLog.Log) letters += hint.Depth + 1;
    return letters;
  }

  QString NextMove(const DriverReport& screen, const SavedGame& saved) const override {
    const bool in_step = screen.menu == "LevelManager" && !screen.words.empty() &&
                         std::ranges::count(screen.buttons, "BackFinishBtn") == 0;
    if (in_step && LettersHinted(saved) == 0) {
      if (std::ranges::count(screen.buttons, "Hint") > 0) return "tap Hint";
    } else if (in_step) {
      for (size_t word = 1; word < screen.words.size(); ++word) {
        if (std::ranges::count(screen.found, screen.words[word]) == 0) {
          return "swipe " + screen.words[word];
        }
      }
    }
    const QStringList wanted = {"BackFinishBtn", "OnOkClick", "PlayTodayEventBtn",
                                "DailyChallangeBtnClick"};
    const auto button = std::ranges::find_first_of(wanted, screen.buttons);
    return button == wanted.end() ? "wait 0.5" : "tap " + *button;
  }

  bool IsDone(const SavedGame& saved) const override { return StepsDone(saved) == kDcStepCount; }

  // Each hint, step's end and medal pays once, with what it bought saved beside it.
  void ExpectBalanced(const SavedGame& saved) const override {
    SCOPED_TRACE(("after " + last_move_ + ": " + ToJson(saved)).toStdString());
    const int done = StepsDone(saved);
    int coins = kDcCoins - LevelManager::HintPrice * (done + LettersHinted(saved));
    int month_stars = kDcMonthStars;
    for (int step = 0; step < done; ++step) {
      coins += DCManager::PriceOf(step);
      month_stars += MonthStars(step);
    }
    const DCLogMonthModel& month = saved.dc_month;
    EXPECT_EQ(month.StarCount, month_stars);
    std::vector<int> medals;
    for (const DCLogMonthAchiveModel& medal : month.AchivementsLog)
      medals.push_back(medal.StarGoal);
    if (month_stars >= DCAchivement::BronzeStarGoal) {
      EXPECT_THAT(medals, testing::ElementsAre(DCAchivement::BronzeStarGoal));
      coins += DCAchivement::BronzePrice;
    } else {
      EXPECT_THAT(medals, testing::IsEmpty());
    }
    EXPECT_EQ(saved.coins, coins);
    ASSERT_FALSE(month.Days.empty());
    EXPECT_EQ(ToJson(month.Days.front()), ToJson(kDcDayBefore));
    if (done == 0) {
      EXPECT_EQ(month.Days.size(), 1);
    } else {
      ASSERT_EQ(month.Days.size(), 2);
      EXPECT_EQ(month.Days.back().Date, kDcDate);
      EXPECT_EQ(month.Days.back().StarCount, DayStars(done - 1, kDcStepCount));
    }
    EXPECT_LE(saved.dc_day.HintLog.Log.size(), 1);
  }

 private:
  QTemporaryDir settings_;
};

TEST_F(DailyChallengeKillTest, EveryRestartOpensAStateThatPlayCouldHaveReached) {
  ExpectEveryRestartToOpenAStatePlayCouldHaveReached();
}

// A player past the crossword's unlock, at the first season's last level with the word chest one
// word short: the level's end makes both chests due.
constexpr int kCrosswordCoins = 150;
constexpr int kCrosswordLevel = 4;
constexpr int kWordsBeforeLevel = 6;

class CrosswordKillTest : public KillingTest {
 protected:
  CrosswordKillTest() {
    GivenProfile([](Profile& profile) {
      profile.Game.SeasonId = profile.Game.LastSeenSeasonId = 3;
      profile.Game.LevelId = 0;
      profile.Wallet.Coin = kCrosswordCoins;
      CrossyProfileClass& crossword = profile.Part<CrossyProfileClass>();
      crossword.CurLevelId = SafeInt(kCrosswordLevel);
      crossword.FoundWordCount = SafeInt(kWordsBeforeLevel);
      crossword.Game.ExtraWordKorvelPlusLearn = true;
    });
    KeepFirstFiles();
  }

  static bool LevelChestIsDue(const CrossyProfileClass& crossword) {
    return CounterOf(crossword.CurSeasonChestId) < CounterOf(crossword.CurSeasonId);
  }
  static bool WordChestIsDue(const CrossyProfileClass& crossword) {
    const int row = CounterOf(crossword.CurWordChestId);
    return CounterOf(crossword.FoundWordCount) >=
           CrossyGameInfoClass::GetSeasonInfo(row).WordChestCount;
  }
  static bool LevelIsWon(const CrossyProfileClass& crossword) {
    return CounterOf(crossword.CurLevelId) > kCrosswordLevel;
  }

  QString NextMove(const DriverReport& screen, const SavedGame& saved) const override {
    const CrossyProfileClass& crossword = saved.crossword;
    const bool in_level = screen.menu == "LevelManager" && !LevelIsWon(crossword) &&
                          screen.found.size() < screen.words.size();
    if (in_level && CounterOf(crossword.Game.HintCountLog) == 0) {
      if (std::ranges::count(screen.buttons, "Hint") > 0) return "tap Hint";
    } else if (in_level) {
      for (const QString& word : screen.words) {
        if (std::ranges::count(screen.found, word) == 0) return "swipe " + word;
      }
    }
    QStringList wanted = {"OnCancelClick", "OnOkClick", "OnContinueClick"};
    if (LevelChestIsDue(crossword)) wanted << "ChestLevelReachBtn";
    if (WordChestIsDue(crossword)) wanted << "ChestGhandonBtn";
    if (!LevelIsWon(crossword)) wanted << "PlayBtn";
    wanted << "PlayOstadRuvikBtn";  // The main menu's way to the crossword's home.
    const auto button = std::ranges::find_first_of(wanted, screen.buttons);
    return button == wanted.end() ? "wait 0.5" : "tap " + *button;
  }

  bool IsDone(const SavedGame& saved) const override {
    const CrossyProfileClass& crossword = saved.crossword;
    return LevelIsWon(crossword) && !LevelChestIsDue(crossword) && !WordChestIsDue(crossword);
  }

  // Each hint's price goes with its letter's log, and each chest's coins with its count.
  void ExpectBalanced(const SavedGame& saved) const override {
    SCOPED_TRACE(("after " + last_move_ + ": " + ToJson(saved)).toStdString());
    const CrossyProfileClass& crossword = saved.crossword;
    const int hints = CounterOf(crossword.Game.HintCountLog);
    int coins = kCrosswordCoins - LevelManager::HintPrice * hints;
    int words_claimed = 0;
    for (int row = 0; row < CounterOf(crossword.CurSeasonChestId); ++row) {
      coins += CrossyGameInfoClass::GetSeasonInfo(row).SeasonCoin;
    }
    for (int row = 0; row < CounterOf(crossword.CurWordChestId); ++row) {
      coins += CrossyGameInfoClass::GetSeasonInfo(row).WordChestCoin;
      words_claimed += CrossyGameInfoClass::GetSeasonInfo(row).WordChestCount;
    }
    EXPECT_EQ(saved.coins, coins);
    EXPECT_LE(CounterOf(crossword.CurSeasonChestId), CounterOf(crossword.CurSeasonId));
    if (LevelIsWon(crossword)) {
      EXPECT_EQ(hints, 1) << "The level was won before its hint";
      EXPECT_EQ(CounterOf(crossword.CurLevelId), kCrosswordLevel + 1);
      EXPECT_EQ(CounterOf(crossword.CurSeasonId), 1);
      EXPECT_THAT(crossword.Game.HintLog.Log, testing::IsEmpty());
      EXPECT_GT(CounterOf(crossword.FoundWordCount) + words_claimed, kWordsBeforeLevel);
    } else {
      EXPECT_LE(hints, 1);
      EXPECT_EQ(std::ssize(crossword.Game.HintLog.Log), hints) << "A hint paid for and not logged";
      EXPECT_EQ(CounterOf(crossword.CurSeasonId), 0);
      EXPECT_EQ(CounterOf(crossword.FoundWordCount), kWordsBeforeLevel);
      EXPECT_EQ(words_claimed, 0);
    }
  }
};

TEST_F(CrosswordKillTest, EveryRestartOpensAStateThatPlayCouldHaveReached) {
  ExpectEveryRestartToOpenAStatePlayCouldHaveReached();
}

// Two coin packs bought in the shop, killed while paying, crediting and telling the store.
constexpr int kShopCoins = 100;
constexpr int kPacksToBuy = 2;

class ShopKillTest : public KillingTest {
 protected:
  // The built-in rows, as the stand-in's version, so that the shop sells the same at every start.
  ShopKillTest() {
    GivenProfile([](Profile& profile) {
      profile.Wallet.Coin = kShopCoins;
      StoreCatalogClass catalogue;
      catalogue.StoreVersion = 1;
      StoreCatalogRepository::SaveCache(catalogue);
    });
    // The store's ledger is there from the start, as a phone's store is.
    KeyValueStore(Folder() + "/billing.db").Set("unconsumed", "{}");
    KeepFirstFiles();
  }

  QString NextMove(const DriverReport& screen, const SavedGame&) const override {
    if (screen.menu == "OfferMenu") return "back";  // The new account's offer is not the errand.
    const QStringList wanted = {"PayOk", "OnOkClick", "PurchaseBtn#1", "ShopBtn"};
    const auto button = std::ranges::find_first_of(wanted, screen.buttons);
    return button == wanted.end() ? "wait 0.5" : "tap " + *button;
  }

  bool IsDone(const SavedGame& saved) const override {
    return std::ssize(saved.credited_orders) >= kPacksToBuy;
  }

  // Each order pays its pack once, and none that the store was paid for stays unpaid at the end.
  void ExpectBalanced(const SavedGame& saved) const override {
    SCOPED_TRACE(("after " + last_move_ + ": " + ToJson(saved)).toStdString());
    const std::set<QString> credited(saved.credited_orders.begin(), saved.credited_orders.end());
    EXPECT_EQ(credited.size(), saved.credited_orders.size());
    const int pack = StoreCatalogClass().coinShop.front().value;
    EXPECT_EQ(saved.coins, kShopCoins + pack * std::ssize(credited));
    if (IsDone(saved)) {
      for (const QString& order : saved.unconsumed_orders) EXPECT_TRUE(credited.contains(order));
    }
  }
};

TEST_F(ShopKillTest, EveryRestartOpensAStateThatPlayCouldHaveReached) {
  ExpectEveryRestartToOpenAStatePlayCouldHaveReached();
}

// Two gem packs bought on the online page by a registered online player, killed while paying,
// crediting, telling the store and booking each order on the game server.
class GemKillTest : public KillingTest {
 protected:
  // The stand-in's rows, kept as the cache, so that the shop sells the same at every start.
  GemKillTest() {
    GivenProfile([](Profile& profile) {
      profile.Wallet.Coin = kShopCoins;
      profile.Game.SeasonId = 4;  // Where the online duel is open.
      profile.Game.LevelId = 5;
    });
    Start();  // Registers the player online.
    const std::string account = CurrentProfile().NewOnline._id.toStdString();
    EXPECT_FALSE(account.empty());
    start_gems_ = StandIn().Standing(account).gems;
    const StoreCatalogClass catalogue = StoreCatalogRepository::catalog();
    pack_ = catalogue.gemShop.front().value;
    GivenProfile([&](Profile&) { StoreCatalogRepository::SaveCache(catalogue); });
    KeyValueStore(Folder() + "/billing.db").Set("unconsumed", "{}");
    KeepFirstFiles();
  }

  QString NextMove(const DriverReport& screen, const SavedGame& saved) const override {
    if (screen.menu == "OfferMenu") return "back";
    QStringList wanted = {"PayOk", "OnOkClick"};
    if (std::ssize(saved.credited_orders) < kPacksToBuy) {
      wanted << "PurchaseBtn#1"
             << "OnlineShopBtn"
             << "OnlinePlayBtn";
    }
    const auto button = std::ranges::find_first_of(wanted, screen.buttons);
    return button == wanted.end() ? "wait 0.5" : "tap " + *button;
  }

  bool IsDone(const SavedGame& saved) const override {
    return std::ssize(saved.credited_orders) >= kPacksToBuy && saved.unbooked_gems.empty();
  }

  // Each order credits its pack once and is booked once, only once credited; none is lost on
  // its way to the game server, and at the end the server has booked every one.
  void ExpectBalanced(const SavedGame& saved) const override {
    SCOPED_TRACE(("after " + last_move_ + ": " + ToJson(saved)).toStdString());
    const std::set<QString> credited(saved.credited_orders.begin(), saved.credited_orders.end());
    EXPECT_EQ(credited.size(), saved.credited_orders.size());
    EXPECT_EQ(saved.coins, kShopCoins);
    std::set<QString> booked;
    for (const UnbookedGemOrderClass& order : saved.booked_gems) {
      EXPECT_TRUE(credited.contains(order.order_id)) << "Booked and not credited";
      EXPECT_EQ(order.gems, pack_);
      booked.insert(order.order_id);
    }
    std::set<QString> unbooked;
    for (const UnbookedGemOrderClass& order : saved.unbooked_gems) {
      EXPECT_TRUE(credited.contains(order.order_id)) << "Waiting and not credited";
      EXPECT_EQ(order.gems, pack_);
      unbooked.insert(order.order_id);
    }
    EXPECT_EQ(unbooked.size(), saved.unbooked_gems.size());
    for (const QString& order : credited) {
      EXPECT_TRUE(booked.contains(order) || unbooked.contains(order))
          << order.toStdString() << " is credited and will never be booked";
    }
    EXPECT_EQ(saved.server_gems, start_gems_ + pack_ * std::ssize(booked));
    int held = saved.server_gems;
    for (const QString& order : unbooked) held += booked.contains(order) ? 0 : pack_;
    EXPECT_EQ(held, start_gems_ + pack_ * std::ssize(credited));
    if (IsDone(saved)) {
      EXPECT_EQ(booked, credited);
      for (const QString& order : saved.unconsumed_orders) EXPECT_TRUE(credited.contains(order));
    }
  }

 private:
  int start_gems_ = 0;
  int pack_ = 0;  // The gems of the first row.
};

TEST_F(GemKillTest, EveryRestartOpensAStateThatPlayCouldHaveReached) {
  ExpectEveryRestartToOpenAStatePlayCouldHaveReached();
}

constexpr int kWheelCoins = 90;

class DailyWheelKillTest : public KillingTest {
 protected:
  DailyWheelKillTest() {
    GivenProfile([](Profile& profile) {
      profile.Wallet.Coin = kWheelCoins;
      profile.Gift.LastDailyRewardTimestamp = 0;
    });
    KeepFirstFiles();
  }

  QString NextMove(const DriverReport& screen, const SavedGame&) const override {
    const auto can_tap = [&](const char* button) {
      return std::ranges::count(screen.buttons, button) > 0;
    };
    if (screen.menu == "DailyRewardMenu" && can_tap("OnSpinClick")) return kFlick;
    return can_tap("OnOkClick") ? "tap OnOkClick" : "wait 0.5";
  }

  bool IsDone(const SavedGame& saved) const override { return saved.daily_wheel_day != 0; }

  // The coins of one sector, and only with the day they were paid for.
  void ExpectBalanced(const SavedGame& saved) const override {
    SCOPED_TRACE(("after " + last_move_ + ": " + ToJson(saved)).toStdString());
    if (saved.daily_wheel_day == 0) {
      EXPECT_EQ(saved.coins, kWheelCoins);
    } else {
      EXPECT_THAT(wheel_tuning::kRewards, testing::Contains(saved.coins - kWheelCoins));
    }
  }

  static constexpr char kFlick[] = "drag 300";
};

TEST_F(DailyWheelKillTest, EveryRestartOpensAStateThatPlayCouldHaveReached) {
  ExpectEveryRestartToOpenAStatePlayCouldHaveReached();
}

TEST_F(DailyWheelKillTest, AKillWhileTheWheelSpinsKeepsItsResultForTheNextStartToPay) {
  {
    WatchedGame game(
        Folder(), [] { return true; }, arguments_);
    DriverReport screen = game.Run("wait 0");
    for (int moves = 0; (last_move_ = NextMove(screen, Saved())) != kFlick; ++moves) {
      ASSERT_LT(moves, 100) << "No wheel on " << ToJson(screen).toStdString();
      screen = game.Run(last_move_);
    }
    game.Run(kFlick);
    screen = game.Run("wait 1");
    EXPECT_EQ(screen.menu, "DailyRewardMenu");
    EXPECT_THAT(screen.buttons, testing::Not(testing::Contains("OnSpinClick"))) << "Not spinning";
  }  // Killed.
  const SavedGame killed = Saved();
  EXPECT_EQ(killed.coins, kWheelCoins);
  EXPECT_EQ(killed.daily_wheel_day, 0);
  ASSERT_THAT(wheel_tuning::kRewards, testing::Contains(killed.kept_wheel_coins));

  // The next start pays what the flick drew, and offers no wheel to draw again.
  WatchedGame game(
      Folder(), [] { return true; }, arguments_);
  for (int moves = 0; moves < 20; ++moves) {
    const DriverReport screen = game.Run("wait 0.5");
    EXPECT_NE(screen.menu, "DailyRewardMenu");
    if (screen.menu == "MainMenu" && moves >= 10) break;
    if (std::ranges::count(screen.buttons, "OnOkClick") > 0) game.Run("tap OnOkClick");
  }
  EXPECT_EQ(Saved().coins, kWheelCoins + killed.kept_wheel_coins);
  EXPECT_NE(Saved().daily_wheel_day, 0);
  EXPECT_EQ(Saved().kept_wheel_coins, 0);
}

}  // namespace
}  // namespace korvel
