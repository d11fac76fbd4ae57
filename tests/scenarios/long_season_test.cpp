// A season far longer than any that ships, made here from the circles and words of the real ones.

#include <QTemporaryDir>

#include "board/level/level_manager.h"
#include "board/level_select/level_menu.h"
#include "board/tutorial/learn_manager.h"
#include "board/view/ingame_animation_and_ui_controller.h"
#include "core/content/content.h"
#include "core/game/game_manager.h"
#include "core/profile/profile.h"
#include "driver/player.h"
#include "engine/scene/stage.h"
#include "support/files.h"
#include "support/map_test.h"

namespace korvel {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int kLongSeason = 3;
constexpr int kLevels = 150;
constexpr int kPage = LevelMenu::kPageSize;
constexpr int kLevelsBefore = 20;  // Those of the seasons before it.
constexpr int kStartCoins = 280;

template <class T>
T ReadRecord(const QString& path) {
  std::optional<T> record = FromJson<T>(ReadFile(path));
  if (!record) qFatal("cannot read %s", qPrintable(path));
  return std::move(*record);
}

void WriteRecord(const QString& path, const auto& record) {
  WriteFile(path, ToJson(record).toUtf8());
}

QString SeasonFile(const QString& content, int id) {
  return QString("%1/SeasonDatabases/Season_%2.json").arg(content).arg(id);
}

// The content in `from`, but that season has a level for each of the smallest circles of all the
// seasons, with the shortest of its other answers and its main word.
void WriteLongSeason(const QString& from, const QString& to) {
  GameInfoDatabase info = ReadRecord<GameInfoDatabase>(from + "/GameInfo.json");
  std::vector<SeasonDatabase> seasons;
  std::vector<SeasonLevelClass> circles;
  for (int id = 0; id < std::ssize(info.Seasons); ++id) {
    seasons.push_back(ReadRecord<SeasonDatabase>(SeasonFile(from, id)));
    for (const SeasonLevelClass& level : seasons.back().Levels) {
      for (const DesignClass& design : level.Designs) circles.push_back({{design}, level.Coin});
    }
  }
  std::ranges::stable_sort(
      circles, {}, [](const SeasonLevelClass& level) { return level.Designs[0].MainWord.size(); });
  circles.resize(kLevels);
  for (SeasonLevelClass& level : circles) {
    DesignClass& design = level.Designs[0];
    std::erase(design.Words, design.MainWord);
    std::ranges::sort(design.Words, {}, &QString::size);
    design.Words = {design.Words.front(), design.MainWord};
  }
  seasons[kLongSeason].Levels = std::move(circles);
  info.Seasons[kLongSeason].LevelCount = kLevels;

  WriteRecord(to + "/GameInfo.json", info);
  for (const SeasonDatabase& season : seasons) WriteRecord(SeasonFile(to, season.SeasonId), season);
  for (const char* folder : {"pictures", "sounds"}) {
    if (!QFile::link(QString("%1/%2").arg(from, folder), QString("%1/%2").arg(to, folder))) {
      qFatal("cannot link the %s", folder);
    }
  }
}

class LongSeasonScenario : public MapTest {
 protected:
  LongSeasonScenario() {
    WriteLongSeason(options.runtime.content_dir, content_.path());
    options.runtime.content_dir = content_.path();
  }
  // The game may still be drawing pictures of the content, which goes with this.
  ~LongSeasonScenario() override { Stop(); }

  void OpenLongSeasonAt(int level) {
    GivenProfile([](Profile& profile) {
      for (int id = 0; id < LearnManager::LearnCount; ++id) profile.Game.LearnedId.push_back(id);
      profile.Game.ExtraWordLearned = true;
    });
    OpenLevelsAt(kLongSeason, level);
    DismissDialogs();
  }

  void DismissDialogs() {
    while (Now().menu == "MessageMenu") {
      Tap(CanTap("OnCancelClick") ? "OnCancelClick" : "OnOkClick");
      Wait(0.5);
    }
  }

  Player Me() { return Player(*driver); }

  // From the level select to the victory panel, and back to the level select.
  void WinAndReturn(int level) {
    Tap("CallBtn#" + QString::number(level));
    Me().WinLevel();
    Me().LeaveVictory();
  }

  // The buttons that can be pressed, and every one that has been made.
  static QStringList CallButtons(int first, int last) {
    QStringList names;
    for (int level = first; level <= last; ++level) names += "CallBtn#" + QString::number(level);
    return names;
  }
  static qsizetype ButtonsMade() {
    return Stage::Get().Scene()->findChildren<ButtonOnSeasonPanel*>().size();
  }
  // Without the marks that keep its order.
  static QString FirstNumberShown() {
    QString shown = LevelMenu::Get().CurlevelList().front()->numberLvl->DisplayText();
    return shown.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
  }

 private:
  QTemporaryDir content_;
};

TEST_F(LongSeasonScenario, ItsLevelsComeAPageAtATimeFromTheNewestOne) {
  OpenLongSeasonAt(95);
  EXPECT_EQ(CurrentLevelNumber(), QString::number(kLevelsBefore + 96));
  EXPECT_THAT(Buttons("CallBtn"), ElementsAreArray(CallButtons(80, 95)));
  EXPECT_EQ(FirstNumberShown(), QString("۱۰۱"));
  EXPECT_EQ(ButtonsMade(), kPage);
  Shot("level_select_long_season");

  // The next page lies to the left, as the numbers run, and comes with a pull to the right.
  Tap("PreviousLevelPage");
  Wait(0.5);
  EXPECT_THAT(Buttons("CallBtn"), ElementsAreArray(CallButtons(60, 79)));
  EXPECT_EQ(CurrentLevelNumber(), "");
  Play("drag -200; wait 0.5");
  EXPECT_THAT(Buttons("CallBtn"), ElementsAreArray(CallButtons(40, 59)));
  Play("drag -60; wait 0.5; drag 60; wait 0.5");  // Too short to turn.
  EXPECT_THAT(Buttons("CallBtn"), ElementsAreArray(CallButtons(40, 59)));
  Play("drag -200; wait 0.5; drag -200; wait 0.5");
  EXPECT_FALSE(CanTap("PreviousLevelPage"));
  Play("drag -200; wait 0.5");
  EXPECT_THAT(Buttons("CallBtn"), ElementsAreArray(CallButtons(0, 19)));
  EXPECT_EQ(FirstNumberShown(), QString("۲۱"));
  Play("drag 200; wait 0.15");
  Shot("level_select_turning");
  Wait(0.5);
  EXPECT_THAT(Buttons("CallBtn"), ElementsAreArray(CallButtons(20, 39)));

  // Past the newest level every page can be seen, and nothing on it pressed.
  for (int page = 2; page <= 7; ++page) Play("tap NextLevelPage; wait 0.4");
  EXPECT_THAT(Buttons("CallBtn"), IsEmpty());
  EXPECT_EQ(LevelMenu::Get().CurlevelList().size(), kLevels - 7 * kPage);
  EXPECT_FALSE(CanTap("NextLevelPage"));
  EXPECT_LE(ButtonsMade(), 2 * kPage);
  Shot("level_select_last_page");

  // Opened again, the panel shows the newest level's page; back from a level, that level's.
  Play("tap ExitLevelMenuBtn; wait 1.1; tap SeasonClickBtn#3; wait 1.5");
  EXPECT_EQ(CurrentLevelNumber(), QString::number(kLevelsBefore + 96));
  Play("tap PreviousLevelPage; wait 0.5; tap PreviousLevelPage; wait 0.5");
  WinAndReturn(45);
  Wait(1.5);
  EXPECT_THAT(Buttons("CallBtn"), ElementsAreArray(CallButtons(40, 59)));
  EXPECT_EQ(CurrentProfile().Game.LevelId, 95);
  Me().OpenCurrentLevel();  // Turning the pages to it.
  EXPECT_EQ(Board().AnimationAnduiHandler->ThisLevelAmount, QString::number(kLevelsBefore + 96));
}

TEST_F(LongSeasonScenario, ThePageTurnsToALevelThatOpensOnTheNext) {
  OpenLongSeasonAt(99);
  WinAndReturn(99);
  Wait(0.9);
  Shot("level_select_next_page_opening");
  EXPECT_FALSE(CanTap("CallBtn#100"));
  Wait(1);
  EXPECT_THAT(Buttons("CallBtn"), ElementsAreArray(CallButtons(100, 100)));
  EXPECT_EQ(CurrentLevelNumber(), QString::number(kLevelsBefore + 101));
  Play("drag -200; wait 0.5");
  EXPECT_THAT(Buttons("CallBtn"), ElementsAreArray(CallButtons(80, 99)));
}

TEST_F(LongSeasonScenario, EveryLevelIsPlayedFromItsPageUpToTheSeasonsAward) {
  OpenLongSeasonAt(0);
  int coins = kStartCoins;
  for (int level = 0; level < kLevels; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Me().OpenCurrentLevel();
    Me().WinLevel();
    Me().LeaveVictory();
    coins += GameManager::Instance->SelectedSeasonDb.Levels[level].Coin;
    ASSERT_LE(ButtonsMade(), 2 * kPage);
  }
  coins += GameManager::Instance->SelectedSeasonDb.Coin;
  EXPECT_EQ(CurrentProfile().Wallet.Coin, coins);
  EXPECT_EQ(CurrentProfile().Game.SeasonId, kLongSeason + 1);

  Tap("NextMapBtn");
  Tap("SeasonClickBtn#4");
  Wait(1.5);
  EXPECT_THAT(Buttons("CallBtn"), ElementsAreArray(CallButtons(0, 0)));
  EXPECT_FALSE(CanTap("NextLevelPage") || CanTap("PreviousLevelPage"));
}

}  // namespace
}  // namespace korvel
