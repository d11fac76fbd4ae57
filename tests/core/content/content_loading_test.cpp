/*
 * Runs the content check and the loaders on the content that ships, then on a folder that grows
 * file by file, where each step cures the complaint before it.
 */
#include "core/content/content.h"
#include "support/fatal_error_matcher.h"
#include "support/files.h"
#include "support/runtime_test.h"

namespace korvel {
namespace {

using ContentLoadingTest = RuntimeTest;

TEST_F(ContentLoadingTest, EverySeasonThatShipsLoadsWithItsLevels) {
  CheckContent();
  int id = 0;
  for (const SeasonInfoClass& info : LoadGameInfo().Seasons) {
    EXPECT_EQ(std::ssize(LoadSeasonDatabase(id++).value().Levels), info.LevelCount);
  }
  // After the loop id equals the number of seasons, one past the last valid index.
  EXPECT_FALSE(LoadSeasonDatabase(id));
}

TEST_F(ContentLoadingTest, TheCheckNamesWhatIsWrongUntilNothingIs) {
  options_.content_dir = data_dir_.filePath("content");
  Restart();
  const struct {
    const char* complaint;
    const char* next_file;
    const char* text;
  } steps[] = {
      {"missing content", "GameInfo.json", "{"},
      {"GameInfo.json", "GameInfo.json", "{}"},
      {"no Seasons", "GameInfo.json", R"({"Seasons":[{},{}]})"},
      {"no ExtraWordLevels", "GameInfo.json", R"({"Seasons":[{},{}],"ExtraWordLevels":[{}]})"},
      {"Season_0.json", "SeasonDatabases/Season_0.json", "{"},
      {"Season_1.json", "SeasonDatabases/Season_1.json", R"({"SeasonId":9})"},
      {"pictures", "pictures/a.svg", ""},
      {"sounds", "sounds/a.ogg", ""},
  };
  for (const auto& [complaint, next_file, text] : steps) {
    // The complaint is checked before the file is written, so it describes the folder as the
    // earlier steps left it.
    EXPECT_THAT(CheckContent, FailsNaming(complaint));
    WriteFile(Runtime::Get().ContentPath(next_file), text);
  }
  EXPECT_NO_THROW(CheckContent());
  // Season_0.json still holds a lone brace, so passing the check does not mean that a season
  // loads.
  EXPECT_FALSE(LoadSeasonDatabase(0));
  EXPECT_EQ(LoadSeasonDatabase(1).value().SeasonId, 1);
}

}  // namespace
}  // namespace korvel
