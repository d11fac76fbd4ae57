/*
 * Checks the rules of the daily steps as plain functions, without a running game: points and
 * stars, the legend, the choice of a hint, the repair of a saved log, and whether a day can be
 * played. IsPlayableDay looks at the date, the words and the thresholds of points; FinishableDay
 * also converts the letters and refuses a step whose answers the wheel cannot give. The expected
 * numbers build on one another, since a threshold is compared with the points that a step's words
 * can bring.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "modes/challenge/calendar_rules.h"
#include "modes/challenge/dc_manager.h"
#include "modes/steps/step_rules.h"
#include "support/printers.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(StepRulesTest, PointsStarsAndPrizesFollowTheirTables) {
  // The index is the number of letters: words of 2 to 7 letters bring points, and shorter or
  // longer ones bring none.
  const int points[] = {0, 0, 15, 20, 25, 35, 55, 75, 0, 0};
  for (int length = 0; length < std::ssize(points); ++length) {
    EXPECT_EQ(WordPoints(DefaultPoints(), length), points[length]) << length << " letters";
  }

  // Step ids count from zero, so step 4 of 5 is the last one, and a last step gives three stars.
  // The stars need not grow with the step: of seven steps, step 4 gives three and step 5 gives
  // two.
  const struct {
    int step_id, step_count, day_stars;
  } days[] = {{0, 1, 3}, {0, 5, 1}, {1, 5, 1}, {2, 5, 2}, {3, 5, 2}, {4, 5, 3},
              {1, 2, 3}, {2, 3, 3}, {3, 7, 2}, {4, 7, 3}, {5, 7, 2}, {6, 7, 3}};
  for (const auto& day : days) {
    EXPECT_EQ(DayStars(day.step_id, day.step_count), day.day_stars)
        << "step " << day.step_id << " of " << day.step_count;
  }

  // The first, third and fifth steps add a star to the month, and the first five have a prize. Ids
  // outside them, -1 included, give zero and no error.
  const struct {
    int step_id, month_stars, prize;
  } steps[] = {{-1, 0, 0}, {0, 1, 6}, {1, 0, 9}, {2, 1, 12}, {3, 0, 17},
               {4, 1, 25}, {5, 0, 0}, {6, 0, 0}, {9, 0, 0}};
  for (const auto& step : steps) {
    EXPECT_EQ(MonthStars(step.step_id), step.month_stars) << "step " << step.step_id;
    EXPECT_EQ(DCManager::PriceOf(step.step_id), step.prize) << "step " << step.step_id;
  }

  // The panels count the first, third and fifth steps, whatever the calendar logs for the day:
  // a three-step day shows two stars there and three on its cell.
  const struct {
    // This is a count of steps done, not a step id, so the third step shows as 3 and brings the
    // second star. Counts below zero give none, and past five the stars stay at three.
    int steps_done, stars;
  } panels[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {7, 3}};
  for (const auto& panel : panels) {
    EXPECT_EQ(TodayPanelStars(panel.steps_done), panel.stars) << panel.steps_done << " steps done";
  }
}

TEST(StepRulesTest, TheLegendHasAtMostFourRowsAndZeroForLengthsWithoutPoints) {
  const auto rows = [](int base, int longest) {
    std::vector<std::pair<int, int>> pairs;
    for (const LegendRow& row : LegendRows(base, longest, DefaultPoints())) {
      pairs.emplace_back(row.letters, row.points);
    }
    return pairs;
  };
  using Row = std::pair<int, int>;
  // Lengths 2 to 7 would make six rows; the legend stops after the fourth, at 5 letters.
  EXPECT_THAT(rows(2, 7), ElementsAre(Row(2, 15), Row(3, 20), Row(4, 25), Row(5, 35)));
  EXPECT_THAT(rows(3, 3), ElementsAre(Row(3, 20)));
  // Lengths 8 and 9 lie past the table and keep their rows, with zero points.
  EXPECT_THAT(rows(6, 9), ElementsAre(Row(6, 55), Row(7, 75), Row(8, 0), Row(9, 0)));
  // The longest word is shorter than the base, so there is no length to list.
  EXPECT_THAT(rows(5, 4), IsEmpty());
}

TEST(StepRulesTest, AHintShowsTheNextLetterOfTheFirstWordNeitherFoundNorShown) {
  // The words have 2, 4 and 3 letters. A hint's depth is the index of the last letter shown, so
  // depth 1 shows all of the first word, and depth 2 leaves one letter of the second, the one at
  // index 3.
  const std::vector<QString> words = {"در", "درخت", "رخت"};
  // A found word is passed over whatever its hint says, and the words are tried in their own
  // order, not in the order of the hint log.
  const struct {
    const char* what;
    std::vector<int> found;
    std::vector<DCHintWordLogClass> hints;
    std::optional<std::pair<int, int>> next;  // Word and letter.
  } cases[] = {
      {"nothing yet", {}, {}, std::pair(0, 0)},
      {"a letter shown", {}, {{.WordId = 0, .Depth = 0}}, std::pair(0, 1)},
      {"a word shown whole", {}, {{.WordId = 0, .Depth = 1}}, std::pair(1, 0)},
      {"a word found", {0}, {}, std::pair(1, 0)},
      {"a word found half shown", {1}, {{.WordId = 1, .Depth = 1}}, std::pair(0, 0)},
      {"the log out of order",
       {},
       {{.WordId = 1, .Depth = 0}, {.WordId = 0, .Depth = 0}},
       std::pair(0, 1)},
      {"further on", {0}, {{.WordId = 1, .Depth = 2}}, std::pair(1, 3)},
      {"all found or shown", {0, 1}, {{.WordId = 2, .Depth = 2}}, std::nullopt},
      {"all found", {2, 0, 1}, {}, std::nullopt},
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(step.what);
    const std::optional<HintChoice> choice = FindHintWord(words, step.found, step.hints);
    // No choice is the right answer when each word is found or shown whole.
    ASSERT_EQ(choice.has_value(), step.next.has_value());
    if (choice) EXPECT_EQ(std::pair(choice->word_id, choice->depth), *step.next);
  }
  // The online rounds leave out the words of the rounds before.
  const std::vector<QString> previous = {"در"};
  const std::optional<HintChoice> choice = FindHintWord(words, {}, {}, &previous);
  ASSERT_TRUE(choice);
  // Word 0 was in a round before, so the hint goes to word 1 although nothing is logged for word
  // 0.
  EXPECT_EQ(choice->word_id, 1);
}

TEST(StepRulesTest, ARestoredLogKeepsOnlyWhatTheStepCanHave) {
  const std::vector<QString> words = {"در", "درخت", "رخت", "تر"};
  // Four words allow the indexes 0 to 3. In the log -1, 5 and 4 are dropped and the second 0 is a
  // repeat, which leaves 0 and 2. Of the hints, those for words -1 and 9 go, as does the one for
  // the found word 0. Depth 7 on the four letters of word 1 becomes 3 and its second entry adds
  // nothing, while depth -3 on word 3 becomes 0.
  const DCCurDayLogClass saved{.Id = 7,
                               .CurStepId = 2,
                               .HintLog = {{{.WordId = -1, .Depth = 0},
                                            {.WordId = 9, .Depth = 0},
                                            {.WordId = 0, .Depth = 1},  // Found.
                                            {.WordId = 1, .Depth = 7},
                                            {.WordId = 1, .Depth = 0},
                                            {.WordId = 3, .Depth = -3}}},
                               .Log = {-1, 0, 5, 0, 2, 4}};
  const DCCurDayLogClass restored = RestorableStepLog(saved, words);
  EXPECT_EQ(restored.Id, 7);
  EXPECT_EQ(restored.CurStepId, 2);
  EXPECT_THAT(restored.Log, ElementsAre(0, 2));
  std::vector<std::pair<int, int>> hints;
  for (const DCHintWordLogClass& hint : restored.HintLog.Log)
    hints.emplace_back(hint.WordId, hint.Depth);
  EXPECT_THAT(hints, ElementsAre(std::pair(1, 3), std::pair(3, 0)));

  // Only forming a word ends a step, so a log of every word leaves the last one to find.
  EXPECT_THAT(RestorableStepLog({.Log = {3, 1, 0, 2}}, words).Log, ElementsAre(3, 1, 0));
  // With no words, no index is in range and the whole log goes.
  EXPECT_THAT(RestorableStepLog({.Log = {0, 1}}, {}).Log, IsEmpty());
}

TEST(StepRulesTest, OnlyADayWithADateAndStepsThatCanEndIsPlayable) {
  // The first step's words have 2, 3 and 4 letters and bring 15 + 20 + 25 = 60, exactly its
  // threshold. The second step's bring 15 + 25 = 40 against 35, which leaves room for the cases
  // that move it to 40 and to 45.
  const DailyChallangeDataModel good{.Id = 1,
                                     .Date = "2025-03-20",
                                     .D = {{{.MainWord = "ماهی", .Words = {"مه", "ماه", "ماهی"}},
                                            {.MainWord = "درخت", .Words = {"در", "درخت"}}}},
                                     .stps = {60, 35}};
  ASSERT_TRUE(IsPlayableDay(good));
  EXPECT_EQ(StepPoints(good.D.Data[0].Words, DefaultPoints()), 60);

  // The thresholds decide how many steps a day has: a design past them may even be empty, while a
  // threshold without a design makes the day unplayable.
  const struct {
    const char* what;
    std::function<void(DailyChallangeDataModel&)> change;
    bool playable;
  } cases[] = {
      {"a design beyond the thresholds", [](auto& day) { day.D.Data.push_back({}); }, true},
      {"no date", [](auto& day) { day.Date.clear(); }, false},
      {"a date that does not parse", [](auto& day) { day.Date = "2025-03-20x"; }, false},
      {"a day that no month has", [](auto& day) { day.Date = "2025-02-30"; }, false},
      {"another form", [](auto& day) { day.Date = "2025/03/20"; }, false},
      {"a time as well", [](auto& day) { day.Date = "2025-03-20T10:00:00"; }, false},
      {"no steps", [](auto& day) { day = {.Id = 1, .Date = "2025-03-20"}; }, false},
      {"designs without thresholds", [](auto& day) { day.stps.clear(); }, false},
      {"more thresholds than designs", [](auto& day) { day.stps.push_back(15); }, false},
      {"a step without words", [](auto& day) { day.D.Data[1].Words.clear(); }, false},
      {"a step without letters", [](auto& day) { day.D.Data[1].MainWord.clear(); }, false},
      {"an empty word", [](auto& day) { day.D.Data[0].Words.push_back(""); }, false},
      {"a threshold just in reach", [](auto& day) { day.stps[1] = 40; }, true},
      {"a threshold out of reach", [](auto& day) { day.stps[1] = 45; }, false},
  };
  for (const auto& day : cases) {
    // Each change is made to a new copy of the good day, so that the cases do not add up.
    DailyChallangeDataModel changed = good;
    day.change(changed);
    EXPECT_EQ(IsPlayableDay(changed), day.playable) << day.what;
  }
}

// A step is played only when every answer can be found on its wheel, in the letters the wheel and
// the tiles draw.
TEST(StepRulesTest, ADayIsPlayedOnlyWhenEveryStepCanBeFinished) {
  // Alef maksura has the shape of the Persian yeh without being the same character, so it is
  // converted like the Arabic yeh.
  const QString kaf = QChar(0x0643), yeh = QChar(0x064A), maksura = QChar(0x0649);
  const QString zwnj = QChar(0x200C);
  const auto step = [](QString wheel, std::vector<QString> words, QString first = {}) {
    return ChallangeModel{.MainWord = wheel, .FirstShuffle = first, .Words = std::move(words)};
  };
  // Takes neighbouring letters as words until there is one more than the limit. The letters are
  // all different, so no word repeats and the wheel can spell each one; the number of answers is
  // the sole reason to refuse.
  const auto many = [&] {
    std::vector<QString> words;
    const QString letters = "ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی";
    for (int i = 0; words.size() <= kMostStepAnswers; ++i) words.push_back(letters.mid(i, 2));
    return step(letters, words);
  };
  // When a first order is given, the answers are checked against its letters: "ماهی" spells "مه"
  // although the wheel "ماست" has no ه, and "مادر" cannot spell it although the wheel "ماهی" can.
  const struct {
    const char* what;
    ChallangeModel step;
    std::vector<QString> played;  // Empty when the day is refused.
  } cases[] = {
      {"as sent", step("ماهی", {"مه", "ماه", "ماهی"}), {"مه", "ماه", "ماهی"}},
      {"a repeated answer", step("ماهی", {"مه", "ماه", "مه"}), {}},
      {"answers swiped alike", step("آبی", {"آب", "اب"}), {}},
      {"a letter the wheel lacks", step("ماهی", {"مه", "ماه", "ماست"}), {}},
      {"a letter more often than the wheel", step("ماهی", {"مه", "ماه", "ماما"}), {}},
      {"a first order with other letters", step("ماهی", {"مه", "ماه"}, "مادر"), {}},
      {"a wheel that only its first order spells",
       step("ماست", {"مه", "ماه"}, "ماهی"),
       {"مه", "ماه"}},
      {"zero-width non-joiners", step("می" + zwnj + "خ", {"می" + zwnj + "خ", "خم"}), {"میخ", "خم"}},
      {"Arabic kaf and yeh in an answer", step("کمی", {"کم", kaf + "م" + yeh}), {"کم", "کمی"}},
      {"an answer repeated in Arabic letters", step("کمی", {"کمی", kaf + "م" + yeh}), {}},
      {"Arabic letters on the wheel", step(kaf + "م" + maksura, {"کم", "کمی"}), {"کم", "کمی"}},
      {"alef maksura as yeh", step("ماهی", {"مه", "ماه" + maksura}), {"مه", "ماهی"}},
      {"more answers than the rows can show", many(), {}},
  };
  for (const auto& [what, given, played] : cases) {
    SCOPED_TRACE(what);
    // A word of two letters already brings 15, so the threshold cannot be what refuses a case. The
    // last check of this test raises it to 20 for a step whose one word brings 15.
    const DailyChallangeDataModel day{.Id = 1, .Date = "2025-03-20", .D = {{given}}, .stps = {15}};
    const std::optional<DailyChallangeDataModel> accepted = FinishableDay(day);
    ASSERT_EQ(accepted.has_value(), !played.empty());
    if (accepted) EXPECT_EQ(accepted->D.Data[0].Words, played);
  }
  // The wheel is drawn in Persian letters too.
  const std::optional<DailyChallangeDataModel> arabic =
      FinishableDay({.Id = 1,
                     .Date = "2025-03-20",
                     .D = {{step(kaf + "م" + yeh, {"کم"}, "م" + kaf + yeh)}},
                     .stps = {15}});
  ASSERT_TRUE(arabic);
  // Kaf and yeh come out in their Persian forms, in the wheel and in its first order alike, and
  // the order itself is left as it was.
  EXPECT_EQ(arabic->D.Data[0].MainWord, "کمی");
  EXPECT_EQ(arabic->D.Data[0].FirstShuffle, "مکی");
  // The rules of a day still hold.
  EXPECT_FALSE(
      FinishableDay({.Id = 1, .Date = "2025-03-20", .D = {{step("ماهی", {"مه"})}}, .stps = {20}}));
}

// The first argument is the day that has come and the second the saved one. A saved -1 stands for
// no day yet, so whatever comes counts as later.
TEST(StepRulesTest, ADayBeforeTheSavedOneIsOver) {
  EXPECT_EQ(OrderOfDay(20400, 20400), DayOrder::kSame);
  EXPECT_EQ(OrderOfDay(20401, 20400), DayOrder::kLater);
  EXPECT_EQ(OrderOfDay(20400, -1), DayOrder::kLater);
  EXPECT_EQ(OrderOfDay(20399, 20400), DayOrder::kEarlier);
}

}  // namespace
}  // namespace korvel
