/*
 * Checks the calculations around a round of the word game, which need no scene or server: scores
 * by word length, the round's title, the words still open, and the setup drawn from a MatchInfo.
 * The last builds on the others' ideas, as it drops words found earlier and refuses a match that
 * leaves nothing to play. The cases are tables, each row with its own expected values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "online/round/round_rules.h"

namespace korvel {
namespace {

using testing::ElementsAre;

// Each pair is a word length and the points for one word of that length.
MatchInfo::GeneratorRuleResponseModel Points(std::vector<MatchInfo::PointRuleModel> points) {
  return {.words_points = std::move(points)};
}

// Only the word is filled in; the rest of each log keeps its defaults.
std::vector<WordTimeLog> Found(const std::vector<QString>& words) {
  std::vector<WordTimeLog> found;
  for (const QString& word : words) found.push_back({.word = word});
  return found;
}

TEST(RoundRulesTest, ScoresCountWordsOfThreeToSevenLettersUnderTheRulesPoints) {
  struct Case {
    const char* name;
    std::vector<QString> words;
    MatchInfo::GeneratorRuleResponseModel rule;
    // Five places, for lengths 3 to 7 in order. Two words of three letters at 10 points put 20 in
    // the first; a length the rule gives no points stays 0.
    std::vector<int> scores;
    int total;
  };
  const Case cases[] = {
      {"two of three letters and one of five",
       {"سگی", "گلی", "کتاب"},
       Points({{3, 10}, {5, 30}}),
       {20, 0, 0, 0, 0},
       20},
      {"the points' own example",
       {"سگی", "گلی", "پرنده"},
       Points({{3, 10}, {5, 30}}),
       {20, 0, 30, 0, 0},
       50},
      {"no points for six letters",
       {"سگی", "کتاب", "پرنده", "بادبان", "پرستوها"},
       Points({{3, 1}, {4, 2}, {5, 3}, {7, 5}}),
       {1, 2, 3, 0, 5},
       11},
      {"nothing found", {}, Points({{3, 10}}), {0, 0, 0, 0, 0}, 0},
      {"two and eight letters are in no row",
       {"سگ", "دوچرخه‌ها", "گلی"},
       Points({{2, 50}, {3, 10}, {8, 90}}),
       {10, 0, 0, 0, 0},
       10},
  };
  for (const Case& c : cases) {
    const RoundStats stats = RoundScores(Found(c.words), c.rule);
    EXPECT_EQ(stats.Scores, c.scores) << c.name;
    EXPECT_EQ(stats.TotalScore, c.total) << c.name;
  }
  // The counts do not depend on the rule: with an empty one, the words are still counted by
  // length.
  const RoundStats counted = RoundScores(Found({"سگی", "گلی", "کتاب", "بادبان"}), {});
  EXPECT_EQ(std::tuple(counted.Words3Count, counted.Words4Count, counted.Words5Count,
                       counted.Words6Count, counted.Words7Count),
            std::tuple(2, 1, 0, 1, 0));
}

// Round ids start at 0. An id outside 0 to 2, such as 3 or -1, gets the text of 0 and not an empty
// one.
TEST(RoundRulesTest, TheRoundNumberNamesTheFirstThreeAndCallsAnyOtherTheFirst) {
  const std::pair<int, QString> cases[] = {
      {0, "دست اول"}, {1, "دست دوم"}, {2, "دست سوم"}, {3, "دست اول"}, {-1, "دست اول"}};
  for (const auto& [round_id, text] : cases) EXPECT_EQ(RoundNumberText(round_id), text) << round_id;
}

TEST(RoundRulesTest, TheRoundsWordsLeaveOutEarlierOnesAndRepeatsAsTheBoardSeesThem) {
  // Alef with and without madda count as the same letter, so the later spelling is a repeat and
  // the first one is kept. The empty word is dropped, and the order of the rest stays.
  EXPECT_THAT(AvailableRoundWords({"نام", "ماه", "آرام", "مهر", "ارام", "نام", ""}, {"ماه"}),
              ElementsAre("نام", "آرام", "مهر"));
  // The same folding applies to the earlier words, though they are spelled differently.
  EXPECT_THAT(AvailableRoundWords({"آب", "باد"}, {"اب"}), ElementsAre("باد"));
}

TEST(RoundRulesTest, ARoundIsSetUpOnlyFromWhatItNeeds) {
  MatchInfo match;
  match.room_id = "r1";
  match.current_round_id = 1;
  // Indexed by the round id: id 1 takes the second pair, 45 for the time and 3 for the hints.
  match.event_info.room_config.match_config.rounds_config = {{60, 2}, {45, 3}};
  // Length 3 is listed twice. The first entry wins, so the table below holds 10 and not 99.
  match.current_round_gameplay = {.rule = {.min_word_length = 3,
                                           .max_word_length = 4,
                                           .words_points = {{3, 10}, {4, 20}, {3, 99}}},
                                  .words = {"نام", "ماه", "نامه"},
                                  .main_word = "نامه"};
  // Only the words of the player asked for are left out: "me" loses one word, while the word "op"
  // found stays in play.
  match.rounds_logs = {
      {{{.id = "me", .found_words = {{"ماه"}}}, {.id = "op", .found_words = {{"نام"}}}}}};

  const std::optional<RoundSetup> round = MakeRoundSetup(match, "me");
  // Stops the test here, as the lines below dereference the setup.
  ASSERT_TRUE(round);
  EXPECT_EQ(round->room_id, "r1");
  EXPECT_EQ(round->round_id, 1);
  EXPECT_EQ(round->round_time, 45);
  EXPECT_EQ(round->hint_limit, 3);
  EXPECT_THAT(round->gameplay.words, ElementsAre("نام", "نامه"));
  EXPECT_THAT(round->previous_words, ElementsAre("ماه"));
  EXPECT_EQ(round->points, (PointsTable{{3, 10}, {4, 20}}));
  EXPECT_EQ(std::pair(round->min_word_length, round->max_word_length), std::pair(3, 4));

  struct Case {
    const char* name;
    std::function<void(MatchInfo&)> change;
    bool playable;
    // The values of the unchanged match, which rows that alter none of them can leave out. They
    // are not compared when the round is not playable.
    int min_length = 3, max_length = 4, hint_limit = 3;
  };
  // A missing room, configuration, time, main word or open word means no setup. Other bad values
  // are mended: a hint limit of -4 becomes 0, and impossible lengths are replaced by those of the
  // words.
  const Case cases[] = {
      {"no room", [](MatchInfo& m) { m.room_id.clear(); }, false},
      {"no configuration of the round", [](MatchInfo& m) { m.current_round_id = 2; }, false},
      {"no time on the clock",
       [](MatchInfo& m) { m.event_info.room_config.match_config.rounds_config[1].round_time = 0; },
       false},
      {"no letters", [](MatchInfo& m) { m.current_round_gameplay.main_word.clear(); }, false},
      {"every word found before", [](MatchInfo& m) { m.current_round_gameplay.words = {"ماه"}; },
       false},
      {"a negative hint limit",
       [](MatchInfo& m) { m.event_info.room_config.match_config.rounds_config[1].hint_limit = -4; },
       true, 3, 4, 0},
      {"lengths the words cannot have",
       [](MatchInfo& m) { m.current_round_gameplay.rule.min_word_length = 0; }, true, 3, 4},
      {"the shortest above the longest",
       [](MatchInfo& m) {
         // A shortest length of 5 over a longest of 4 cannot hold, so both come from the words,
         // which have 3, 4 and 5 letters: 3 to 5.
         m.current_round_gameplay.rule.min_word_length = 5;
         m.current_round_gameplay.words = {"نام", "نامه", "نامها"};
       },
       true, 3, 5},
  };
  for (const Case& c : cases) {
    // A fresh copy for each row, so that changes do not add up.
    MatchInfo changed = match;
    c.change(changed);
    const std::optional<RoundSetup> setup = MakeRoundSetup(changed, "me");
    ASSERT_EQ(setup.has_value(), c.playable) << c.name;
    if (!setup) continue;
    EXPECT_EQ(std::tuple(setup->min_word_length, setup->max_word_length, setup->hint_limit),
              std::tuple(c.min_length, c.max_length, c.hint_limit))
        << c.name;
  }
}

}  // namespace
}  // namespace korvel
