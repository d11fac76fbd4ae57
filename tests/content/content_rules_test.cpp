// The rules that the shipped levels must keep for the board, the lessons and the side modes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/content/content.h"
#include "support/runtime_test.h"

namespace korvel {
namespace {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::ElementsAre;

// The word as a player forms it: the circle has no alef with madda.
QString Plain(QString word) { return word.replace(u'آ', u'ا'); }

// Two words give the same result exactly when they are anagrams, with آ counted as ا.
std::u16string SortedLetters(const QString& word) {
  std::u16string letters = Plain(word).toStdU16String();
  std::ranges::sort(letters);
  return letters;
}

bool CanForm(const QString& word, const DesignClass& design) {
  // On sorted ranges this respects repeats: نان needs two ن and باران has one, so the answer is
  // no. Both sides must be sorted.
  return std::ranges::includes(SortedLetters(design.MainWord), SortedLetters(word));
}

// An Arabic kaf or yeh looks the same in a file, but never equals a letter of the circle.
bool IsPersianWord(const QString& word) {
  constexpr QStringView kAlphabet = u"آابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی";
  // The length test also turns away an empty word, for which all_of alone would be true.
  return word.size() >= 2 &&
         std::ranges::all_of(word, [&](QChar letter) { return kAlphabet.contains(letter); });
}

// آب and اب fall together here, so the set is smaller than the list when two answers differ by the
// madda alone.
std::set<QString> PlainAnswers(const DesignClass& design) {
  std::set<QString> answers;
  for (const QString& word : design.Words) answers.insert(Plain(word));
  return answers;
}

// Up to 7 words take one column, 8 to 20 take two, and 21 or more take three.
int ColumnCount(const DesignClass& design) {
  return design.Words.size() <= 7 ? 1 : design.Words.size() <= 20 ? 2 : 3;
}

// Answers are dealt into the columns shortest first, so each column ends with its longest.
qsizetype WidthInLetters(const DesignClass& design) {
  std::vector<QString> words = design.Words;
  std::ranges::sort(words, {}, &QString::size);
  qsizetype width = 0;
  size_t dealt = 0;
  for (size_t columns_left = ColumnCount(design); columns_left > 0; --columns_left) {
    // Takes the remaining words over the remaining columns, rounded up. Nine words in two columns
    // give (9 + 1) / 2 = 5, then 4, so the widths come from words[4] and words[8]. The design must
    // hold at least one word.
    dealt += (words.size() - dealt + columns_left - 1) / columns_left;
    width += words[dealt - 1].size();
  }
  return width;
}

class ContentRulesTest : public RuntimeTest {
 protected:
  struct Place {
    int season;
    int level;
    // Compares the season first and then the level, which is the order of play. The tests use it
    // to skip levels before a given place.
    auto operator<=>(const Place&) const = default;
  };

  // Seasons are stored at the index they were loaded by, while a Place takes its season from
  // SeasonId, so the two must agree. A season that fails to load ends the setup, and the test body
  // is not run.
  void SetUp() override {
    info_ = LoadGameInfo();
    for (int id = 0; id < std::ssize(info_.Seasons); ++id) {
      const std::optional<SeasonDatabase> season = LoadSeasonDatabase(id);
      ASSERT_TRUE(season) << "season " << id;
      seasons_.push_back(*season);
    }
  }

  // Visits designs by season, level and position, an order that the test of growing circles relies
  // on. A return inside the check ends that design alone, and the trace names the design in a
  // failure.
  void ForEachDesign(std::invocable<const DesignClass&, Place> auto check) const {
    for (const SeasonDatabase& season : seasons_) {
      for (int level = 0; level < std::ssize(season.Levels); ++level) {
        for (const DesignClass& design : season.Levels[level].Designs) {
          SCOPED_TRACE(::testing::Message() << "season " << season.SeasonId << ", level " << level
                                            << ": " << design.MainWord.toStdString());
          check(design, Place{season.SeasonId, level});
        }
      }
    }
  }

  const std::vector<DesignClass>& Designs(Place place) const {
    return seasons_.at(place.season).Levels.at(place.level).Designs;
  }

  // Returns a new list with the season's own words first and the global ones after them.
  std::vector<QString> ExtraWordsOf(int season) const {
    std::vector<QString> words = seasons_.at(season).ExtraWords;
    words.insert(words.end(), info_.GlobalExtraWord.begin(), info_.GlobalExtraWord.end());
    return words;
  }

  GameInfoDatabase info_;
  std::vector<SeasonDatabase> seasons_;
};

// The lock messages promise the side modes from levels 16, 26 and 41, which fixes the first sizes.
TEST_F(ContentRulesTest, SeasonsHaveThePromisedSizesAndEveryLevelPays) {
  std::vector<int> sizes;
  for (const SeasonDatabase& season : seasons_) {
    SCOPED_TRACE(season.SeasonId);
    sizes.push_back(info_.Seasons[season.SeasonId].LevelCount);
    // The size is stated in the game info and again by the season's own list of levels; both must
    // match.
    EXPECT_EQ(std::ssize(season.Levels), sizes.back());
    EXPECT_GT(season.Coin, 0);
    EXPECT_GT(season.Point, 0);
    for (const SeasonLevelClass& level : season.Levels) {
      EXPECT_FALSE(level.Designs.empty());
      EXPECT_GT(level.Coin, 0);
    }
  }
  // Eight seasons with 100 levels in all.
  EXPECT_THAT(sizes, ElementsAre(5, 5, 10, 15, 15, 15, 15, 20));
  for (const ExtraWordLevelStruct& step : info_.ExtraWordLevels) {
    EXPECT_GT(step.WordCount, 0);
    EXPECT_GT(step.Coin, 0);
  }
}

TEST_F(ContentRulesTest, EveryAnswerIsPersianFormableAndListedOnce) {
  ForEachDesign([](const DesignClass& design, Place) {
    for (const QString& word : design.Words) {
      EXPECT_TRUE(IsPersianWord(word)) << word.toStdString();
      EXPECT_TRUE(CanForm(word, design)) << word.toStdString();
    }
    // Fails on a repeated answer, and also when آب and اب are both listed.
    EXPECT_EQ(PlainAnswers(design).size(), design.Words.size());
    EXPECT_THAT(design.Words, Contains(design.MainWord));
  });
}

TEST_F(ContentRulesTest, EveryCircleIsNewAndHidesItsMainWord) {
  std::set<std::u16string> circles;
  ForEachDesign([&](const DesignClass& design, Place place) {
    // The insert fails if an earlier design has the same letters in any order, so two main words
    // may not be anagrams.
    EXPECT_TRUE(circles.insert(SortedLetters(design.MainWord)).second);
    EXPECT_EQ(SortedLetters(design.FirstShuffle), SortedLetters(design.MainWord));
    // The very first level is exempt, since its circle shows the main word itself for the lesson.
    if (place == Place{0, 0}) return;

    // Doubling the text lets a word be read across the join: ارب becomes اربارب, which contains
    // بار. The reversed copy further down covers the other direction round the circle.
    QString around = Plain(design.FirstShuffle).repeated(2);
    EXPECT_FALSE(around.contains(Plain(design.MainWord)));
    if (design.MainWord.size() == 3) return;  // Three letters always read one way or the other.
    std::ranges::reverse(around);
    EXPECT_FALSE(around.contains(Plain(design.MainWord)));
  });
}

TEST_F(ContentRulesTest, CirclesGrowFromThreeLettersToSeven) {
  qsizetype letters = 3;
  ForEachDesign([&](const DesignClass& design, Place) {
    // A circle has as many letters as the one before or one more, so going from 5 to 7 fails, and
    // so does going back to 4.
    EXPECT_THAT(design.MainWord.size() - letters, AnyOf(0, 1));
    letters = design.MainWord.size();
  });
  EXPECT_EQ(letters, 7);
}

TEST_F(ContentRulesTest, EveryLayoutOccursAndStaysLegible) {
  std::set<int> column_counts;
  ForEachDesign([&](const DesignClass& design, Place) {
    column_counts.insert(ColumnCount(design));
    EXPECT_LE(WidthInLetters(design), 14);
    // Columns line up under the widest row, so the words of a short last row could overlap.
    if (ColumnCount(design) == 3) {
      // 21 and 24 words fill whole rows of three, while 22 would leave one word alone in the last
      // row.
      EXPECT_THAT(design.Words.size(), AnyOf(21, 24));
    }
  });
  EXPECT_THAT(column_counts, ElementsAre(1, 2, 3));
}

TEST_F(ContentRulesTest, TheLessonsFindTheWordsTheyQuote) {
  // Fatal, because the next lines index the first design.
  ASSERT_EQ(Designs({0, 0}).size(), 1u);
  EXPECT_THAT(Designs({0, 0})[0].Words, ElementsAre("سگ", "سنگ"));
  EXPECT_EQ(Designs({0, 0})[0].FirstShuffle, "سنگ");  // The hand traces 0-2, then 0-1-2.

  for (const DesignClass& design : Designs({0, 2})) EXPECT_THAT(design.Words, Contains("آب"));

  // Both count from 0, so with seasons of 5, 5 and 10 levels this is the fifteenth level of the
  // game.
  EXPECT_EQ(info_.ExtraWordSeasonId, 2);
  EXPECT_EQ(info_.ExtraWordStartLevelId, 4);
}

TEST_F(ContentRulesTest, ExtraWordsAreWrittenAsTheCircleFormsThem) {
  for (const SeasonDatabase& season : seasons_) {
    std::set<QString> seen;
    // The set starts afresh for each season, so two seasons may share a word, but a season may not
    // repeat a global one.
    for (const QString& word : ExtraWordsOf(season.SeasonId)) {
      EXPECT_TRUE(IsPersianWord(word) && word == Plain(word)) << word.toStdString();
      EXPECT_TRUE(seen.insert(word).second) << word.toStdString();
    }
  }
}

TEST_F(ContentRulesTest, AnAnswerOfOneLevelIsRewardedInEveryOtherThatCanFormIt) {
  // The answers of the whole game are needed before any design can be judged, hence two passes.
  std::set<QString> all_answers;
  ForEachDesign([&](const DesignClass& design, Place) { all_answers.merge(PlainAnswers(design)); });

  ForEachDesign([&](const DesignClass& design, Place place) {
    if (place < Place{info_.ExtraWordSeasonId, info_.ExtraWordStartLevelId}) return;
    // A word the circle can form must be one of the design's own answers or an extra word of its
    // season; otherwise a player who knows it from another level would get nothing for it.
    std::set<QString> rewarded = PlainAnswers(design);
    for (const QString& word : ExtraWordsOf(place.season)) rewarded.insert(word);
    for (const QString& word : all_answers) {
      EXPECT_TRUE(!CanForm(word, design) || rewarded.contains(word)) << word.toStdString();
    }
  });
}

}  // namespace
}  // namespace korvel
