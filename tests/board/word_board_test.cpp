/*
 * Plays scripted swipes on boards built for a main level, a step, a crossword and an online round,
 * and compares the outcome, word id and level-done flag of each try with a table. The rows depend
 * on their order, since a found word changes what a later swipe of it returns. The tables share
 * one player, which works on its own copy of the board and expects the level to be won at the end.
 * The last test calls a board directly to mark and forget answers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/level/main_level.h"
#include "board/level/word_board.h"
#include "modes/crossword/crossy_level_manager.h"
#include "modes/steps/challenge_level_manager.h"
#include "online/round/online_level_manager_new.h"
#include "support/printers.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using Outcome = WordOutcome;

struct Swipe {
  QString word;
  // Fields that a row leaves out are expected at WordResult's defaults, so {} is the whole result
  // of a swipe that gets nothing.
  WordResult result;
};

// Plays the swipes in turn, each against what it must do.
void Play(WordBoard board, const std::vector<Swipe>& swipes) {
  for (const Swipe& swipe : swipes) {
    const WordResult result = board.Try(swipe.word);
    EXPECT_EQ(static_cast<int>(result.outcome), static_cast<int>(swipe.result.outcome))
        << swipe.word.toStdString();
    EXPECT_EQ(result.word_id, swipe.result.word_id) << swipe.word.toStdString();
    EXPECT_EQ(result.level_done, swipe.result.level_done) << swipe.word.toStdString();
  }
  EXPECT_TRUE(board.Done());
}

TEST(WordBoardTry, AMainLevelFindsItsAnswersInSlotOrderAndKnowsTheJarsWords) {
  // Slot order for one column deals the shortest first; the wheel has no alef with madda.
  const WordBoard board = MainLevelWords(
      {.MainWord = "باران", .Words = {"باران", "بار", "آب", "انار"}}, 1, {"ربا", "نان"});
  // Word ids are indexes into this order: بار comes second, so its swipe reports 1. The labels
  // keep the madda that the answers drop.
  EXPECT_THAT(board.Design().Words, ElementsAre("اب", "بار", "انار", "باران"));
  EXPECT_THAT(board.Labels(), ElementsAre("آب", "بار", "انار", "باران"));
  Play(board, {
                  {"ب", {}},
                  {"اب", {Outcome::Found, 0}},
                  {"آب", {}},  // The wheel never forms it.
                  {"اب", {Outcome::FoundBefore, 0}},
                  {"ربا", {Outcome::Extra}},
                  {"نبار", {}},
                  {"انار", {Outcome::Found, 2}},
                  {"بار", {Outcome::Found, 1}},
                  {"باران", {Outcome::Found, 3, true}},
              });
}

TEST(WordBoardTry, AStepRefusesShortWordsButNotASlipOfTheFinger) {
  const WordBoard board =
      StepWords({.MainWord = "کتاب", .Words = {"کتاب", "تاب", "آب"}}, /*shortest=*/3);
  // A step keeps the order it was given, so آب has id 2 although it is the shortest.
  EXPECT_THAT(board.Labels(), ElementsAre("کتاب", "تاب", "آب"));
  Play(board, {
                  {"ک", {}},
                  {"تک", {Outcome::TooShort}},
                  {"اب", {Outcome::Found, 2}},  // An answer is never too short.
                  {"باک", {}},
                  {"تاب", {Outcome::Found, 1}},
                  {"تاب", {Outcome::FoundBefore, 1}},
                  {"کتاب", {Outcome::Found, 0, true}},
              });
}

TEST(WordBoardTry, ACrosswordTakesItsExtraWordsAndAnAnswerGivenTwiceIsFoundTwice) {
  CrossyLevelDataModel design;
  design.word = "ابر";
  design.Words = {{"بار", {}}, {"ابر", {}}, {"بار", {}}};
  design.ExWords = {"آب", "بر"};
  // The slots of بار have ids 0 and 2: the first swipe fills 0, the next fills 2, and a third
  // reports slot 0 again.
  Play(CrosswordWords(design), {
                                   {"اب", {Outcome::Extra}},
                                   {"بر", {Outcome::Extra}},
                                   {"بار", {Outcome::Found, 0}},
                                   {"بار", {Outcome::Found, 2}},
                                   {"بار", {Outcome::FoundBefore, 0}},
                                   {"ابر", {Outcome::Found, 1, true}},
                               });
}

TEST(WordBoardTry, ARoundCountsTheEarlierRoundsWordsAsFoundBefore) {
  // آب has two letters, under the minimum of 3, yet reports FoundBefore: a word of an earlier
  // round is recognised before its length counts against it.
  RoundSetup round{.previous_words = {"آب", "بار"}, .min_word_length = 3};
  round.gameplay.main_word = "باران";
  round.gameplay.words = {"باران", "انار"};  // Those of earlier rounds are out.
  Play(RoundWords(round), {
                              {"اب", {Outcome::FoundBefore}},
                              {"بار", {Outcome::FoundBefore}},
                              {"نا", {Outcome::TooShort}},
                              {"انار", {Outcome::Found, 1}},
                              {"باران", {Outcome::Found, 0, true}},
                          });
}

TEST(WordBoard, AnswersPutBackOrTakenBackAreCountedOnce) {
  WordBoard board({.MainWord = "سگ", .Words = {"سگ", "گس"}}, {"سگ", "گس"});
  // The ids here are 0 and 1, so 2 and -1 are refused. True means the call changed something,
  // which a second mark of 1 does not.
  EXPECT_FALSE(board.MarkFound(2));
  EXPECT_FALSE(board.MarkFound(-1));
  EXPECT_TRUE(board.MarkFound(1));
  EXPECT_FALSE(board.MarkFound(1));
  EXPECT_EQ(board.Try("گس").outcome, Outcome::FoundBefore);
  board.Forget(1);
  EXPECT_EQ(board.Try("گس").outcome, Outcome::Found);
  EXPECT_EQ(board.Try("سگ"), (WordResult{Outcome::Found, 0, true}));
  // Listed in the order they were found, not by id.
  EXPECT_THAT(board.FoundAnswers(), ElementsAre("گس", "سگ"));
  EXPECT_EQ(board.Label(5), QString());
  EXPECT_FALSE(WordBoard().Done());  // An empty board is never won.
}

}  // namespace
}  // namespace korvel
