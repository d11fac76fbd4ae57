/*
 * Compares how two kinds of countdown label take the finish while the menu around them is closed.
 * One template runs the same scene for both pairs of label and timer, and a table gives the
 * expected state of each.
 */
#include "core/time/new_timer_handler.h"
#include "core/time/timer_handler.h"
#include "support/canvas.h"
#include "support/runtime_test.h"

namespace korvel {
namespace {

class CountdownLabelTest : public RuntimeTest {
 protected:
  // Whether a label in a menu is open once its countdown of two seconds has finished, with that
  // menu closed meanwhile or not. The countdown itself stays in view.
  template <class Label, class Timer>
  bool OpenAfterTheFinish(bool menu_shown_at_finish, bool auto_disable,
                          const std::function<void(Timer&)>& start) {
    auto* menu = Place<QQuickItem>();
    auto* label = Place<Label>(menu);
    label->AutoDisable = auto_disable;
    // The timer is placed outside the menu, so closing the menu hides the label and not the
    // countdown.
    auto* timer = Place<Timer>();
    timer->BaseHandler = label;
    start(*timer);
    menu->setVisible(menu_shown_at_finish);
    Play(3);
    // In Qt Quick an item is not visible while its parent is hidden, so the menu is opened again
    // before the label is asked.
    menu->setVisible(true);
    return label->IsActive();
  }
};

TEST_F(CountdownLabelTest, OnlyALabelOfWholeSecondsHearsTheFinishWhileItsMenuIsClosed) {
  struct Case {
    bool menu_shown_at_finish;
    bool auto_disable;
    bool whole_seconds_open;
    bool server_clock_open;
  };
  // The second row tells them apart: with auto-disable on and the menu closed, the whole-second
  // label ends closed and the server-clock label stays open.
  for (const Case& each : {Case{true, true, false, false}, Case{false, true, false, true},
                           Case{false, false, true, true}}) {
    SCOPED_TRACE(testing::Message() << "shown " << each.menu_shown_at_finish << ", auto-disable "
                                    << each.auto_disable);
    const bool whole_seconds = OpenAfterTheFinish<TimerLabelHandler, TimerHandler>(
        each.menu_shown_at_finish, each.auto_disable,
        [](TimerHandler& timer) { timer.StartTimer(2, {}); });
    // An end at 1002 on a clock that reads 1000 gives the same two seconds as above.
    const bool server_clock = OpenAfterTheFinish<NewTimerLabelHandler, NewTimerHandler>(
        each.menu_shown_at_finish, each.auto_disable,
        [](NewTimerHandler& timer) { timer.StartTimerAt(1002, ServerTime(1000), {}); });
    EXPECT_EQ(whole_seconds, each.whole_seconds_open);
    EXPECT_EQ(server_clock, each.server_clock_open);
  }
}

}  // namespace

}  // namespace korvel
