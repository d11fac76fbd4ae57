/*
 * Builds 42 days of the daily challenge and holds each one against the game's own rules for words,
 * points and columns, collecting the shapes it meets for a comparison at the end. A second test
 * asks the server's script for the day and expects an answer only for the right order with the
 * right label. The label is set before a restart, as the fixture's server is already running.
 */
#include <set>

#include "board/level/design_rules.h"
#include "board/tiles/row_layout.h"
#include "core/content/content.h"
#include "modes/steps/steps.h"
#include "standin/clock.h"
#include "standin/legacy/daily_challenge.h"
#include "standin/standin_fixture.h"
#include "support/runtime_test.h"
#include "support/spelling.h"

namespace korvel {
namespace {

using standin::Json;

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr char kScript[] = "/korvel/game/1/cafeBazaar/dcGame.php";

using StandInDaysTest = RuntimeTest;

TEST_F(StandInDaysTest, SixWeeksOfDaysGiveEveryShapeOfStepThatTheGameCanPlay) {
  const std::set<QString> real_words = LevelWords();
  std::set<int> step_counts, columns, lengths;
  int madda_words = 0;
  // Days are numbered from 1 January 1970, so the difference of the two Julian days makes 1 March
  // 2025 day 20,148.
  const std::int64_t first_day = QDate(2025, 3, 1).toJulianDay() - QDate(1970, 1, 1).toJulianDay();
  for (std::int64_t day = first_day; day < first_day + 6 * 7; ++day) {
    // Any time of the Tehran day gives that day.
    const Json json = standin::DailyChallenge::DayOf(day * kDay + kDay - 1);
    const auto read = FromJson<DailyChallangeDataModel>(QString::fromStdString(json.dump()));
    ASSERT_TRUE(read) << json.dump();
    const DailyChallangeDataModel& today = *read;
    SCOPED_TRACE(today.Date.toStdString());
    EXPECT_EQ(today.Id, day);
    EXPECT_EQ(DayDate(today.Date), QDate(1970, 1, 1).addDays(day));
    // The day was asked for by its last second, yet its stamp is its first one.
    EXPECT_EQ(today.Ts, day * kDay);
    EXPECT_TRUE(FinishableDay(today));
    EXPECT_EQ(std::ssize(today.stps), today.StepCount());
    step_counts.insert(today.StepCount());
    for (int step = 0; step < today.StepCount(); ++step) {
      const ChallangeModel& design = today.D.Data[step];
      SCOPED_TRACE(design.MainWord.toStdString());
      EXPECT_GE(today.stps[step], WordPoints(DefaultPoints(), 2));
      // The points that a step asks for may not exceed what all its words are worth together, or
      // nobody could reach them.
      EXPECT_LE(today.stps[step], StepPoints(design.Words, DefaultPoints()));
      // Being formed from the main word's letters at the same length makes the shuffle a
      // reordering that leaves no letter out.
      EXPECT_TRUE(CanBeFormed(design.FirstShuffle, design.MainWord) &&
                  design.FirstShuffle.size() == design.MainWord.size());
      EXPECT_EQ(std::set(design.Words.begin(), design.Words.end()).size(), design.Words.size());
      for (const QString& word : design.Words) {
        EXPECT_TRUE(real_words.contains(word)) << word.toStdString();
        EXPECT_TRUE(CanBeFormed(word, design.MainWord)) << word.toStdString();
        lengths.insert(static_cast<int>(word.size()));
        madda_words += word.contains(u'آ');
      }
      columns.insert(GetColCount(static_cast<int>(design.Words.size())));
    }
  }
  // The sets must match exactly, so a shape that never came up fails the test, and so does one
  // outside the range, such as a sixth step or a word of eight letters.
  EXPECT_EQ(step_counts, std::set({1, 2, 3, 4, 5}));
  EXPECT_EQ(columns, std::set({1, 2, 3}));
  EXPECT_EQ(lengths, std::set({2, 3, 4, 5, 6, 7}));
  EXPECT_GT(madda_words, 0);
}

}  // namespace

namespace standin {
namespace {

TEST_F(StandInTest, TheDailyChallengeAnswersOnlyItsAccessValue) {
  options_.dc_label = "the label";
  Restart();
  const auto ask = [&](const Pairs& fields) { return Post(kScript, fields).json; };
  // Taken before the request, so that a change of day in between shows up as a difference and is
  // then compared with the new day.
  const Json before = DailyChallenge::DayOf(TehranTime(UtcNow()));
  const Json day = ask({{"order", "get"}, {"auth", "the label"}});
  EXPECT_EQ(day["Status"], true);
  // Unless Tehran's midnight came between.
  if (day["Result"] != before)
    EXPECT_EQ(day["Result"], DailyChallenge::DayOf(TehranTime(UtcNow())));
  for (const Pairs& refused :
       {Pairs{{"order", "get"}, {"auth", "another label"}}, Pairs{{"order", "get"}},
        Pairs{{"order", "get"}, {"auth", ""}}, Pairs{{"order", "put"}, {"auth", "the label"}}}) {
    const Json answer = ask(refused);
    EXPECT_EQ(answer["Status"], false) << answer.dump();
    EXPECT_EQ(answer["Result"], nullptr);
  }
}

}  // namespace
}  // namespace standin
}  // namespace korvel
