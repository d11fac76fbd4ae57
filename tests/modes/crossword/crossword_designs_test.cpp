#include <QFileInfo>
#include <map>
#include <set>

#include "board/level/design_rules.h"
#include "board/tiles/crossword_grid.h"
#include "core/content/content.h"
#include "core/profile/abc.h"
#include "core/settings/settings.h"
#include "modes/crossword/crossy_game_info.h"
#include "modes/crossword/crossy_rules.h"
#include "standin/crossy/crossy_server.h"
#include "support/files.h"
#include "support/runtime_test.h"
#include "support/spelling.h"

namespace korvel {
namespace {

// The words of the game: every answer and jar word of the levels, and those listed for the jars.
std::set<QString> RealWords() {
  std::set<QString> words = LevelWords();
  const QString listed =
      QFileInfo(BuildPath("content")).canonicalFilePath() + "/../tools/levels/extra_words.txt";
  for (const QString& line : QString::fromUtf8(ReadFile(listed)).split('\n')) {
    if (line.startsWith('#')) continue;
    for (const QString& word : line.split(' ', Qt::SkipEmptyParts)) words.insert(word);
  }
  return words;
}

standin::Options CipherOptions() {
  const Settings& settings = Settings::Get();
  return {.crossy_name = "label",
          .crossy_password = settings.MusicalName.toStdString(),
          .cipher_salt = settings.SaltK.toStdString(),
          .cipher_iv = settings.VIK.toStdString()};
}

using CrosswordDesignsTest = RuntimeTest;

// What the stand-in serves is what a player meets first, so every grid must play as designed.
TEST_F(CrosswordDesignsTest, EveryDesignDecodesAndPlaysAsDesigned) {
  standin::Router router("app");
  const standin::CrossyServer server(router, CipherOptions());
  const std::set<QString> real_words = RealWords();
  const standin::Json& designs = standin::CrossyServer::Designs();
  ASSERT_GE(std::ssize(designs), CrossyGameInfoClass::LastLevelNumberOf(2));

  std::set<int> ids;
  std::set<std::pair<int, int>> sizes;
  int crossings = 0;
  for (const standin::Json& json : designs) {
    const QString ds = QString::fromStdString(server.Encipher(json.dump()));
    const std::optional<CrossyLevelDataModel> read =
        DecodeCrossyDesign(ds, Settings::Get().MusicalName);
    ASSERT_TRUE(read) << json.dump();
    const CrossyLevelDataModel& design = *read;
    SCOPED_TRACE(design.word.toStdString());
    EXPECT_TRUE(ids.insert(design.Id).second);
    EXPECT_TRUE(FinishableDesign(design));
    EXPECT_GE(design.Words.size(), 3u);
    EXPECT_TRUE(CanBeFormed(design.Options.FirstShuffle, design.word) &&
                design.Options.FirstShuffle.size() == design.word.size());

    const std::optional<CrosswordGrid> grid = LayOutCrossword(design, {660, 500});
    ASSERT_TRUE(grid);
    const int rows = static_cast<int>(design.Options.Pattern.TableSize.x);
    const int columns = static_cast<int>(design.Options.Pattern.TableSize.y);
    sizes.insert({rows, columns});
    // The table is no larger than its words.
    std::set<int> used_rows, used_columns;
    for (const CrosswordGrid::Cell& cell : grid->cells) {
      used_rows.insert(cell.place.x());
      used_columns.insert(cell.place.y());
    }
    EXPECT_EQ(std::ssize(used_rows), rows);
    EXPECT_EQ(std::ssize(used_columns), columns);

    // Crossing words agree on their shared letter, and each word has a cell of its own.
    std::map<int, int> words_at;
    for (const std::vector<int>& cells : grid->word_cells)
      for (const int cell : cells) ++words_at[cell];
    for (std::size_t word = 0; word < design.Words.size(); ++word) {
      const QString& answer = design.Words[word].word;
      EXPECT_EQ(WordCharReplacer(grid->label_words[word]), WordCharReplacer(answer));
      EXPECT_TRUE(std::ranges::any_of(grid->word_cells[word], [&](int cell) {
        return words_at[cell] == 1;
      })) << answer.toStdString();
      EXPECT_TRUE(real_words.contains(answer)) << answer.toStdString();
      EXPECT_TRUE(CanBeFormed(answer, design.word)) << answer.toStdString();
    }
    for (const auto& [cell, count] : words_at) crossings += count > 1;

    for (const QString& extra : design.ExWords) {
      EXPECT_TRUE(real_words.contains(extra)) << extra.toStdString();
      EXPECT_TRUE(CanBeFormed(extra, design.word)) << extra.toStdString();
      EXPECT_FALSE(std::ranges::any_of(design.GetWords(), [&](const QString& answer) {
        return WordCharReplacer(answer) == WordCharReplacer(extra);
      })) << extra.toStdString();
    }
  }
  EXPECT_GE(crossings, std::ssize(designs));
  EXPECT_GT(sizes.size(), 5u);
}

// A player meets the word chest within the first levels, and the level chest at the first season's
// end: the words the first season's levels count, played whole, fill the first word chest.
TEST_F(CrosswordDesignsTest, TheFirstSeasonFillsTheFirstWordChest) {
  const standin::Json& designs = standin::CrossyServer::Designs();
  int answers = 0;
  for (int level = 0; level < CrossyGameInfoClass::LastLevelNumberOf(0); ++level) {
    answers += static_cast<int>(designs[level]["Words"].size());
  }
  EXPECT_GE(answers, CrossyGameInfoClass::GetSeasonInfo(0).WordChestCount);
  EXPECT_LT(static_cast<int>(designs[0]["Words"].size()),
            CrossyGameInfoClass::GetSeasonInfo(0).WordChestCount);
}

}  // namespace
}  // namespace korvel
