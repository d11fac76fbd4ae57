/*
 * Drives the countdown of whole seconds together with its label: the text shown, the callbacks,
 * restarts, and time spent in the background. A start takes the first second at once, so the
 * numbers expected here are one lower than the length given. The fixture wires one timer to one
 * label, and a second timer joins where the label changes its source.
 */
#include "core/time/timer_handler.h"

#include "core/text/fa.h"
#include "support/canvas.h"
#include "support/runtime_test.h"

namespace korvel {
namespace {

class TimerHandlerTest : public RuntimeTest {
 protected:
  TimerHandlerTest() {
    label_->TimerLabel = text_;
    label_->Mode = TimerMode::TwoPart;
    timer_->BaseHandler = label_;
  }

  QString Shown() const { return text_->Text().trimmed(); }

  TimerHandler* timer_ = Place<TimerHandler>();
  TimerLabelHandler* label_ = Place<TimerLabelHandler>();
  Label* text_ = Place<Label>(label_);
  int finishes_ = 0;
  const Action finish_ = [this] { ++finishes_; };
};

TEST_F(TimerHandlerTest, CountsDownInItsLabelAndFinishesOnce) {
  // Closed first, to show that the start opens it.
  label_->SetActive(false);
  timer_->StartTimer(3, finish_);
  EXPECT_TRUE(label_->IsActive());
  // Three seconds show as 2, 1 and 0, each for one second, and the finish comes only after 0 has
  // had its turn.
  for (const char* expected : {"00:02", "00:01", "00:00"}) {
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(finishes_, 0);
    Play(1);
  }
  EXPECT_EQ(finishes_, 1);
  EXPECT_FALSE(timer_->Running);
  EXPECT_EQ(Shown(), "0");
  EXPECT_FALSE(label_->IsActive());
  Play(2);
  EXPECT_EQ(finishes_, 1);
}

TEST_F(TimerHandlerTest, TheInTimeCallbackComesAtItsSecondAndMayStopTheCountdown) {
  std::vector<double> called_at;
  timer_->StartTimer(10, finish_, true, 5, [&] {
    called_at.push_back(timer_->SecondsLeft);
    // Without this stop the countdown would finish within the eleven seconds played.
    timer_->StopTimer();
  });
  Play(11);
  EXPECT_THAT(called_at, testing::ElementsAre(5));
  EXPECT_EQ(text_->Text(), "00:00");
  EXPECT_EQ(finishes_, 0);
}

TEST_F(TimerHandlerTest, StartingAgainDropsTheOldCountdownAndItsListeners) {
  timer_->StartTimer(2, [] { ADD_FAILURE(); });
  timer_->OnUpdateTime.Add(timer_, [] { ADD_FAILURE(); });
  // The finish after three seconds starts 60, shown as 59 at once; the fourth second makes it 58.
  timer_->StartTimer(3, [this] { timer_->StartTimer(60, finish_); });
  Play(4);
  EXPECT_EQ(Shown(), "00:58");
  EXPECT_TRUE(label_->IsActive());
}

TEST_F(TimerHandlerTest, TimeInTheBackgroundCountsOnlyWhenAsked) {
  // 100 becomes 99 at the start, and the 30 seconds away are taken off only when asked: 69.
  for (const auto& [check_on_pause, left] : {std::pair(false, 99), std::pair(true, 69)}) {
    timer_->StartTimer(100, finish_, check_on_pause);
    PauseFor(30);
    EXPECT_EQ(timer_->SecondsLeft, left);
  }

  Clock().SetPaused(true);
  // These 500 seconds pass before the start, so they must not be charged to the new countdown.
  Clock().Skip(500);
  timer_->StartTimer(100, finish_);
  PauseFor(30);
  EXPECT_EQ(timer_->SecondsLeft, 69);

  // Longer than the 69 seconds left, yet the finish comes once.
  PauseFor(500);
  Play(1);
  EXPECT_EQ(finishes_, 1);
}

TEST_F(TimerHandlerTest, ALabelFollowsOnlyItsLatestCountdownAndCatchesUpWhenShown) {
  timer_->StartTimer(2, finish_);
  auto* other = Place<TimerHandler>();
  other->StartTimer(60, {});
  // From here the label belongs to the other timer, so the first one's finish at two seconds must
  // not close it.
  label_->Init(other);
  Play(3);
  EXPECT_TRUE(label_->IsActive());

  label_->SetActive(false);
  Play(2);
  label_->Mode = TimerMode::SpecialOfferMenu;
  label_->TimerLabelTmp = Place<Label>();
  label_->SetActive(true);
  // 60 starts at 59, and five seconds have passed, two of them with the label closed. The second
  // label gets the same words unshaped.
  EXPECT_EQ(text_->Text(), Fa::faConvert("فقط 54 ثانیه"));
  EXPECT_EQ(label_->TimerLabelTmp->property("text").toString(), "فقط 54 ثانیه");
}

}  // namespace

}  // namespace korvel
