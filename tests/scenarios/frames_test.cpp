// What the window is asked to draw. In play, the render loop draws a frame whenever the scene asks
// for one, so a scene that asks for nothing costs nothing.

#include <QDeadlineTimer>
#include <QQuickWindow>
#include <QScopedValueRollback>

#include "board/extra_words/extra_word_handler.h"
#include "board/letters/line_drawer.h"
#include "board/letters/main_char.h"
#include "board/letters/wheel_layout.h"
#include "engine/core/frame_clock.h"
#include "engine/scene/stage.h"
#include "engine/scene/transform.h"
#include "support/animations.h"
#include "support/player_test.h"

namespace korvel {
namespace {

using testing::IsEmpty;

// The platform hands a request for a frame to the window a few milliseconds after it is made.
constexpr int kRequestDelayMs = 8;
// Frames: longer than the rest between two rocks of a full jar.
constexpr int kLongestStill = 150;
constexpr int kSettling = 5;
constexpr int kLineBrightness = 180;

// Runs frames as play does, drawing one whenever the scene has asked for it, and counts both.
class FrameWatch : public QObject {
 public:
  struct Tally {
    int asked = 0;
    int drawn = 0;
  };

  explicit FrameWatch(Driver& driver) : driver_(driver) {
    // Installed after the driver's filter, so it sees each request before that holds it back.
    Stage::Get().Window().installEventFilter(this);
    connect(&Stage::Get().Window(), &QQuickWindow::frameSwapped, this, [this] { ++drawn_; });
  }
  ~FrameWatch() override { Stage::Get().Window().removeEventFilter(this); }

  Tally Run(int frames) {
    const Tally before{asked_, drawn_};
    for (int frame = 0; frame < frames; ++frame) {
      driver_.StepFrame();
      const QDeadlineTimer delivered(kRequestDelayMs, Qt::PreciseTimer);
      while (!delivered.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
      if (std::exchange(pending_, false)) {
        const QScopedValueRollback drawing(drawing_, true);
        driver_.Draw();
      }
    }
    return {asked_ - before.asked, drawn_ - before.drawn};
  }

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest && !drawing_) {
      ++asked_;
      pending_ = true;
    }
    return false;
  }

  Driver& driver_;
  int asked_ = 0;
  int drawn_ = 0;
  bool pending_ = false;
  bool drawing_ = false;
};

class FramesTest : public PlayerTest {
 protected:
  // The most restless board: the jar is full and rocks, and a word is being swiped.
  void OpenRestlessBoard(bool swiping = true) {
    StartAt(5, 0, [](Profile& profile) {
      profile.Game.LearnedId = {0, 1, 2, 3, 4};
      profile.Game.ExtraWordLearned = true;
      profile.Game.FoundExtraWordCount = 60;
    });
    Wait(3);
    ASSERT_EQ(Now().menu, "LevelManager");
    ASSERT_TRUE(ExtraWordHandler::Instance->LevelFinished());
    if (swiping) driver->PressAt(LetterPoint());
  }

  static QPointF LetterPoint() {
    const MainChar* letter = Board().Letters().front();
    return letter->mapToScene(letter->boundingRect().center());
  }

  static void ExpectNoneRunsHidden() { EXPECT_THAT(AnimationsOnHiddenItems(), IsEmpty()); }
};

TEST_F(FramesTest, APausedGameAsksForNoFrameAndDrawsNone) {
  OpenRestlessBoard();
  FrameWatch watch(*driver);
  const FrameWatch::Tally playing = watch.Run(kLongestStill);
  ASSERT_GT(playing.asked, 0) << "the board is meant to be moving";
  // A frame that the window draws of its own accord (an expose on a loaded machine) can meet a
  // request before it is delivered, which then has nothing left to swap.
  ASSERT_NEAR(playing.drawn, playing.asked, 1);

  Play("pause");
  watch.Run(kSettling);  // A frame asked for before the pause may still be drawn.
  const FrameWatch::Tally paused = watch.Run(kLongestStill);
  EXPECT_EQ(paused.asked, 0);
  EXPECT_EQ(paused.drawn, 0);

  Play("resume");
  EXPECT_GT(watch.Run(kLongestStill).asked, 0);
}

TEST_F(FramesTest, WhatIsHiddenAsksForNoFrames) {
  OpenRestlessBoard();
  FrameWatch watch(*driver);
  ASSERT_GT(watch.Run(kLongestStill).asked, 0);
  ExpectNoneRunsHidden();

  Stage::Get().Scene()->setVisible(false);
  watch.Run(kSettling);  // The frames that take the scene away.
  EXPECT_EQ(watch.Run(kLongestStill).asked, 0);
  EXPECT_THAT(AnimationsOnHiddenItems(), IsEmpty());

  Stage::Get().Scene()->setVisible(true);
  EXPECT_GT(watch.Run(kLongestStill).asked, 0);
}

TEST_F(FramesTest, AMenuThatCoversTheBoardStopsItsAnimations) {
  OpenRestlessBoard(/*swiping=*/false);
  Tap("ExtraWordBtnClick");
  WaitForMenu("ExtraWordMenu");
  ExpectNoneRunsHidden();
  Tap("ExitExtra");
  WaitForMenu("LevelManager");
  ExpectNoneRunsHidden();
  EXPECT_TRUE(std::ranges::any_of(RunningAnimations(), [](const RunningAnimation& running) {
    return PathOf(running.animation).contains("GhandonClaimAble");
  })) << "the jar rocks again";
}

TEST_F(FramesTest, TheLineReachesTheFingerInTheFrameOfTheMove) {
  OpenRestlessBoard();
  const QQuickItem* line = Board().LineDrawerObj->LineManager;
  // Inside the ring of letters, each away from the last, so that a line a frame late misses it.
  const QPointF middle = Board().MainCharBoard->mapToScene({kWheelCentre.x(), -kWheelCentre.y()});
  for (const QPointF finger :
       {middle, middle + QPointF(30, 0), middle + QPointF(-25, 25), middle + QPointF(0, -35)}) {
    driver->MoveTo(finger);  // One move, then one frame.
    const QPointF end = line->mapToScene(QPointF(line->width() / 2, line->height() / 2) +
                                         QPointF(Board().LineDrawerObj->MainPoints.back().x(),
                                                 -Board().LineDrawerObj->MainPoints.back().y()));
    SCOPED_TRACE(QString("finger at %1,%2").arg(finger.x()).arg(finger.y()).toStdString());
    EXPECT_LT(QLineF(end, finger).length(), 1);
    // The line is white, and the plate under it dark; a small window blends the line's edge.
    const QColor seen = Stage::Get().Window().grabWindow().pixelColor(finger.toPoint());
    EXPECT_GE(std::min({seen.red(), seen.green(), seen.blue()}), kLineBrightness)
        << seen.name().toStdString();
  }
}

}  // namespace
}  // namespace korvel
