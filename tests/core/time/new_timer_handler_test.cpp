/*
 * Runs a countdown to a moment on the server's clock and records what it announces, shows and
 * calls back. The fixture ties timer, label and text together and counts finishes. Tests then play
 * or pause time, and some callbacks start the timer again from inside its own calls.
 */
#include "core/time/new_timer_handler.h"

#include <cmath>

#include "support/canvas.h"
#include "support/runtime_test.h"

namespace korvel {
namespace {

class NewTimerHandlerTest : public RuntimeTest {
 protected:
  NewTimerHandlerTest() {
    label_->TimerLabel = text_;
    label_->Mode = TimerMode::None;
    timer_->BaseHandler = label_;
    timer_->OnUpdateTime.Add(timer_, [this] { announced_.push_back(timer_->LabelInfo().Second); });
  }

  void StartFor(double seconds, Action finish, int time_to_action = 0, Action in_time = {}) {
    timer_->StartTimerAt(1000 + seconds, ServerTime(1000), finish, time_to_action, in_time);
  }

  // Members are built in this order, and text_ needs label_ as its parent, so label_ must stay
  // above it.
  NewTimerHandler* timer_ = Place<NewTimerHandler>();
  NewTimerLabelHandler* label_ = Place<NewTimerLabelHandler>();
  Label* text_ = Place<Label>(label_);
  std::vector<int> announced_;
  int finishes_ = 0;
  const Action finish_ = [this] { ++finishes_; };
};

TEST_F(NewTimerHandlerTest, AnnouncesEachSecondRoundedUpAndFinishesOnce) {
  StartFor(2.2, finish_);
  Play(2);
  EXPECT_EQ(text_->Text().trimmed(), "00:00:01");
  EXPECT_EQ(finishes_, 0);
  Play(2);
  // 2.2 seconds left reads as 3. After two seconds 0.2 is left and reads as 1; zero comes with the
  // finish.
  EXPECT_THAT(announced_, testing::ElementsAre(3, 2, 1, 0));
  EXPECT_EQ(finishes_, 1);
  EXPECT_FALSE(timer_->Running());
  EXPECT_FALSE(label_->IsActive());
}

TEST_F(NewTimerHandlerTest, APassedEndFinishesAtOnceAndANonsenseOneIsRefused) {
  StartFor(-5, finish_);
  // No time has been played, so the finish came from within the start itself.
  EXPECT_EQ(finishes_, 1);

  StartFor(10, finish_);
  EXPECT_THROW(StartFor(NAN, finish_), std::invalid_argument);
  // The refused start left the running countdown alone.
  EXPECT_EQ(timer_->SecondsLeft(), 10);
}

TEST_F(NewTimerHandlerTest, TheInTimeCallbackComesOnceEvenWhenAPauseJumpsItsSecond) {
  int warnings = 0;
  StartFor(60, finish_, 10, [&] { ++warnings; });
  Play(1);
  EXPECT_EQ(warnings, 0);
  // Leaves 4 of the 60 seconds, so second 10 itself is never seen.
  PauseFor(55);
  Play(1);
  EXPECT_EQ(warnings, 1);
}

TEST_F(NewTimerHandlerTest, ACallbackMayRestartIt) {
  const Action restart = [this] { StartFor(30, finish_); };
  // Both callbacks are due at once. The in-time one restarts the timer, so the old finish must not
  // be called any more.
  StartFor(
      0, [] { ADD_FAILURE(); }, 0, restart);
  EXPECT_EQ(timer_->LabelInfo().Second, 30);

  StartFor(0, restart);
  // The restart came from inside the finish, which must not close the label afterwards.
  EXPECT_TRUE(label_->IsActive());
  PauseFor(30);
  Play(0.1);
  EXPECT_EQ(finishes_, 1);
}

TEST_F(NewTimerHandlerTest, HidingItStopsItWithoutFinishing) {
  StartFor(5, finish_);
  timer_->SetActive(false);
  timer_->SetActive(true);
  Play(6);
  // Hiding announces 0 after the first 5, and showing it again does not resume the count.
  EXPECT_THAT(announced_, testing::ElementsAre(5, 0));
  EXPECT_EQ(text_->Text().trimmed(), "00:00:00");
  EXPECT_EQ(finishes_, 0);
}

}  // namespace

}  // namespace korvel
