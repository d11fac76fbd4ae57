// A campaign step killed among the writes of its end and of its score's sending: the next start
// sends the step's words before any other step, and the campaign server books the step once, with
// every word that was found.

#include <QJsonDocument>
#include <QJsonObject>

#include "durability/watched_game.h"
#include "support/files.h"
#include "support/game_test.h"

namespace korvel {
namespace {

constexpr char kDay[] = R"({
  "Id": 20500, "Date": "2026-02-14", "Ts": 1771027200, "stps": [],
  "D": {"Data": [
    {"MainWord": "ماهی", "FirstShuffle": "هایم", "Words": ["مه", "ماه", "ماهی"], "PlayVoice": false},
    {"MainWord": "درخت", "FirstShuffle": "تخرد", "Words": ["در", "درخت", "رخت"], "PlayVoice": false}
  ]}})";
// The stand-in's points: 10 for two letters, 20 for three, 30 for four. A kill before the last
// word's save has committed leaves the step with the first two words; any later one, with all.
constexpr char kWithoutLastWord[] = "20500/0=30";
constexpr char kWithEveryWord[] = "20500/0=60";
constexpr int kWritesWatched = 8;

class CampaignKillTest : public GameTest {
 protected:
  // A registered player with a campaign phone number, whose game plays on the shared stand-in.
  CampaignKillTest() {
    const standin::StandIn& server = ShareStandIn();
    StandIn().SetCampaignDay(kDay);
    QJsonObject origins;
    for (const char* name : {"AccountOrigin", "GameOrigin", "CatalogueOrigin", "LegacyOrigin",
                             "OfferOrigin", "AdNetworkOrigin"}) {
      origins[name] = QString::fromStdString(server.Origin());
    }
    WriteFile(settings_.filePath("settings.json"), QJsonDocument(origins).toJson());
    arguments_ = {"--settings", settings_.filePath("settings.json")};

    GivenProfile();
    Start();
    account_ = CurrentProfile().NewOnline._id.toStdString();
    WaitUntil([&] { return CanTap("CampaignBtn"); }, "the campaign's button");
    Tap("CampaignBtn");
    WaitForMenu("CampaignPhoneMenu");
    Play("type Phone 09120000009");
    Tap("SubmitBtn");
    WaitForMenu("MessageMenu");
    Tap("OnOkClick");
    WaitForMenu("CampaignMenu");
    Stop();
    first_files_ = ReadFiles(Folder());
  }

  const QString& Folder() const { return options.runtime.data_dir; }

  // Taps the first of `wanted` that the screen offers, or waits.
  static DriverReport TapFirst(WatchedGame& game, const DriverReport& screen,
                               const QStringList& wanted) {
    const auto button = std::ranges::find_first_of(wanted, screen.buttons);
    return game.Run(button == wanted.end() ? "wait 0.5" : "tap " + *button);
  }

  // From the main menu to the board of the day's next step, through whatever the home asks.
  static DriverReport PlayOn(WatchedGame& game) {
    DriverReport screen = game.Run("wait 1");
    for (int moves = 0; screen.menu != "LevelManager" && moves < 40; ++moves) {
      screen = TapFirst(game, screen, {"OnOkClick", "PlayCampBtnOnClick", "CampaignBtn"});
    }
    return screen;
  }

  // Swipes the word until the board has it: the wheel takes a moment to come.
  static void Find(WatchedGame& game, const QString& word) {
    for (int tries = 0; tries < 20; ++tries) {
      const DriverReport screen = game.Run("swipe " + word);
      if (std::ranges::count(screen.found, word) > 0) return;
      game.Run("wait 0.5");
    }
    FAIL() << "cannot find " << word.toStdString();
  }

  QTemporaryDir settings_;
  QStringList arguments_;
  std::string account_;
  FileContents first_files_;
};

TEST_F(CampaignKillTest, AKillAtAStepsEndOrItsSendingLosesNoWordAndBooksTheStepOnce) {
  bool last_word_saved = false;
  for (int kill_at = 1; kill_at <= kWritesWatched; ++kill_at) {
    SCOPED_TRACE(kill_at);
    QDir(Folder()).removeRecursively();
    WriteFiles(first_files_);
    StandIn().ClearCampaignScores();

    bool armed = false;
    int writes = 0;
    try {
      WatchedGame game(
          Folder(), [&] { return !armed || ++writes < kill_at; }, arguments_);
      DriverReport screen = PlayOn(game);
      ASSERT_EQ(screen.menu, "LevelManager");
      const std::vector<QString> words = screen.words;
      for (size_t word = 0; word + 1 < words.size(); ++word) Find(game, words[word]);
      // From the last word on: its save, the step's end, the score's reply and the finish popup.
      armed = true;
      Find(game, words.back());
      for (int moves = 0; moves < 10; ++moves)
        TapFirst(game, game.Run("wait 0.5"), {"OnContinueBtnClick"});
      game.Quit();
    } catch (const WatchedGame::Killed&) {
    }

    WatchedGame again(
        Folder(), [] { return true; }, arguments_);
    const DriverReport screen = PlayOn(again);
    // The day's second step is next: the first one's words have been sent, and booked once.
    ASSERT_EQ(screen.menu, "LevelManager");
    EXPECT_THAT(screen.words, testing::Contains(QString("درخت")));
    const std::vector<std::string> booked = StandIn().CampaignScores(account_);
    ASSERT_EQ(booked.size(), 1u);
    // Once a kill comes after the last word's save, every later one does too.
    if (last_word_saved) EXPECT_EQ(booked[0], kWithEveryWord);
    EXPECT_THAT(booked[0], testing::AnyOf(kWithoutLastWord, kWithEveryWord));
    last_word_saved = booked[0] == kWithEveryWord;
    again.Quit();
  }
  EXPECT_TRUE(last_word_saved);
}

}  // namespace
}  // namespace korvel
