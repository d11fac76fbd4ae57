#include "board/tutorial/lessons.h"

#include <array>

#include "board/level/level_manager.h"
#include "board/tiles/tile.h"
#include "board/tutorial/learn_manager.h"
#include "board/tutorial/word_exercise.h"
#include "core/profile/soomla_access.h"

namespace korvel {
namespace {

using Pointing = LearnPointerHand::Pointing;

constexpr int kFontSize = 147;
constexpr int kSecondWordFontSize = 155;
constexpr int kHintFontSize = 153;
constexpr int kAlefFontSize = 144;

// How long a lesson lets the board be seen before it speaks.
constexpr double kJarDelay = 1.5;
constexpr double kShortDelay = 2;
constexpr double kWelcomeDelay = 2.5;
constexpr double kLongDelay = 3;

// The first level's words, as indices into its letters.
constexpr std::array kFirstWord{0, 2};
constexpr std::array kSecondWord{0, 1, 2};

constexpr Pointing kAtBoardButton{
    .start_offset = 200, .rotation = 260, .dest_offset = -1, .duration = 0.5};
constexpr Pointing kAtShop{.start_offset = -300,
                           .rotation = 90,
                           .dest_offset = 1,
                           .duration = 0.3,
                           .target_x_offset = -0.7};

void SetRowShown(int row, bool shown) {
  if (row >= std::ssize(Board().Rows())) return;
  for (Tile* tile : Board().Rows()[row]) {
    tile->SetActive(shown);
    if (shown) tile->AnimationHandler(TileState::PopUp);
  }
}

}  // namespace

Routine FirstWordsLesson(LearnManager& learn) {
  SetRowShown(1, false);
  co_await Seconds(kWelcomeDelay);
  co_await learn.Say(kFontSize, Texts::LEARN_WelcomeToKorvel, Texts::LEARN_WordHelp);

  WordExercise exercise(learn);
  co_await exercise.Ask(/*word_id=*/0, /*letters=*/kFirstWord);
  // A saved game may hold the second word already, and then this one has won the level.
  if (!Board().IsFinished()) {
    co_await Seconds(kShortDelay);
    co_await learn.Say(kSecondWordFontSize, Texts::LEARN_WordHelp2);
    SetRowShown(1, true);
    co_await exercise.Ask(/*word_id=*/1, /*letters=*/kSecondWord);
  }
  learn.OnFinish();
}

Routine HintLesson(LearnManager& learn) {
  co_await Seconds(kShortDelay);
  co_await learn.Say(kHintFontSize, Texts::LEARN_ButtonsHelp, Texts::LEARN_ButtonsHelp2);

  // Only a hint that is given is paid for. Its price comes back within the hint's own transaction.
  QObject listener;
  Board().SaveHintLog.Add(&listener, [](int, int) {
    SoomlaAccess::SetCoin(LevelManager::HintPrice, /*update_label=*/true, /*add=*/true);
  });
  learn.ShuffleBtn->SetActive(true);
  co_await learn.AskToPress(learn.HintBtn, kAtBoardButton);

  co_await Seconds(kShortDelay);
  co_await learn.Say(kAlefFontSize, Texts::LEARN_AlefHelp);
  learn.OnFinish();
}

Routine ExtraWordsLesson(LearnManager& learn) {
  co_await Seconds(kShortDelay);
  co_await learn.Say(kFontSize, Texts::LEARN_ExtraInfo);
  learn.OnFinish();
}

Routine ShopLesson(LearnManager& learn) {
  co_await Seconds(kLongDelay);
  co_await learn.Say(kFontSize, Texts::LEARN_ShopHelp);
  co_await learn.AskToPress(learn.ShopBtn, kAtShop);
  learn.OnFinish();
}

Routine ShuffleLesson(LearnManager& learn) {
  co_await Seconds(kLongDelay);
  co_await learn.Say(kFontSize, Texts::LEARN_ShuffleHelp);
  co_await learn.AskToPress(learn.ShuffleBtn, kAtBoardButton);
  learn.OnFinish();
}

Routine JarLesson(LearnManager& learn) {
  co_await Seconds(kJarDelay);
  co_await learn.Say(kFontSize, Texts::LEARN_GhandunFull);
  co_await learn.AskToPress(learn.ExtraWordBtn, kAtBoardButton);
  learn.OnFinish();
}

}  // namespace korvel
