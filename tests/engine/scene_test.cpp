/*
 * Runs components, tweens and clips on a stage whose clock the tests step by hand, and checks what
 * happens on which frame. Probes write their hooks, calls and routine steps into one shared log,
 * which a test reads and empties between steps. A frame is a sixtieth of a second, so times in
 * seconds turn into frame counts, half a second being 30. Other tests cover coordinates, a
 * button's touch area and a label's digits.
 */
#include <QQmlComponent>
#include <QQuickWindow>
#include <functional>

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/core/frame_clock.h"
#include "engine/scene/stage.h"
#include "engine/scene/transform.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "support/printers.h"
#include "support/runtime_test.h"

namespace korvel {
namespace {

class Probe : public Component {
 public:
  Probe(QString name, QString& log) : name_(std::move(name)), log_(log) {}

  void Note(const QString& what) { log_ += name_ + '.' + what + ' '; }
  void Ring() { Note("ring"); }

  // Never ends by itself: it notes 0, 1, 2 and so on, half a second apart, until something stops
  // it.
  Routine Count() {
    for (int i = 0;; ++i) {
      Note(QString::number(i));
      co_await Seconds(0.5);
    }
  }

  // Hides its own probe while it runs; "went on" in the log would mean that it survived that.
  Routine HideSelf() {
    co_await EndOfFrame();
    SetActive(false);
    co_await NextFrame();
    Note("went on");
  }

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  QString name_;
  QString& log_;
};

class SceneTest : public RuntimeTest {
 protected:
  // Visibility is set before the probe joins the scene, so a hidden one is not shown even briefly.
  // The QObject parent owns it, the item parent places it.
  Probe* Add(const QString& name, QQuickItem* parent, bool visible = true) {
    auto* probe = new Probe(name, log);
    probe->setVisible(visible);
    probe->setParent(parent);
    probe->setParentItem(parent);
    return probe;
  }

  // Lets one frame pass so that create, enable and start are over, then clears them from the log.
  Probe* AddStarted() {
    Probe* probe = Add("p", Stage::Get().Canvas());
    Frames(1);
    log.clear();
    return probe;
  }

  // Delivers pending Qt events before each clock step, so that what they cause is in place when
  // the frame runs.
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      QCoreApplication::processEvents();
      Runtime::Get().Clock().Step();
    }
  }

  QString TakeLog() { return std::exchange(log, {}); }

  QString log;
};

TEST_F(SceneTest, HooksWaitForTheFirstShowAndRunParentsFirst) {
  Probe* parent = Add("parent", Stage::Get().Canvas(), /*visible=*/false);
  Add("child", parent);
  Add("hidden", parent, /*visible=*/false);
  Frames(1);
  EXPECT_EQ(TakeLog(), "");

  parent->SetActive(true);
  // Create and enable run inside SetActive(), parent first, while start waits for a frame. The
  // hidden child appears in none of the logs, not even at destruction.
  EXPECT_EQ(TakeLog(), "parent.create parent.enable child.create child.enable ");
  Frames(2);
  EXPECT_EQ(TakeLog(), "parent.start child.start ");
  parent->SetActive(false);
  parent->SetActive(true);
  Frames(1);
  // Disable runs children first, the reverse of enable, and a second show repeats neither create
  // nor start.
  EXPECT_EQ(TakeLog(), "child.disable parent.disable parent.enable child.enable ");
  Destroy(parent);
  EXPECT_EQ(TakeLog(), "child.disable parent.disable child.destroy parent.destroy ");
}

TEST_F(SceneTest, HidingStopsRoutinesButNotDelayedCalls) {
  Probe* probe = AddStarted();
  probe->Start(probe->Count());
  probe->Invoke(1, &Probe::Ring);
  // The second note is due after 30 frames, so 29 are one short of it.
  Frames(29);
  EXPECT_EQ(TakeLog(), "p.0 ");
  Frames(1);
  EXPECT_EQ(TakeLog(), "p.1 ");

  probe->Start(probe->HideSelf());
  Frames(60);
  // Count() would have noted 2 on frame 60, but hiding ended it. Ring(), due on that same frame,
  // still comes.
  EXPECT_EQ(TakeLog(), "p.disable p.ring ");

  probe->SetActive(true);
  probe->Invoke(0.1, &Probe::Ring);
  probe->CancelInvoke(&Probe::Ring);
  Frames(60);
  // Showing the probe again revives no routine, and the cancelled call stays away.
  EXPECT_EQ(TakeLog(), "p.enable ");
}

TEST_F(SceneTest, APausedClockRunsNothingButRealTime) {
  Probe* probe = AddStarted();
  probe->Invoke(0.1, &Probe::Ring);
  FrameClock& clock = Runtime::Get().Clock();
  const QDateTime before = clock.UtcNow();
  clock.SetPaused(true);
  Frames(120);
  EXPECT_EQ(TakeLog(), "");
  // 120 frames at 60 a second are 2000 ms, which pass in real time while the call due after 0.1 s
  // waits.
  EXPECT_EQ(before.msecsTo(clock.UtcNow()), 2000);
}

TEST_F(SceneTest, PositionsHaveTheirOriginInTheCentreAndYUp) {
  Stage::Get().Window().setGeometry(0, 0, 1000, 640);
  Probe* parent = AddStarted();
  parent->setSize({200, 200});
  parent->setScale(2);
  SetLocalPosition(parent, {128, 256});
  // The canvas centre is (360, 640), though the window is 1000 by 640. The y offset is subtracted
  // because y points up, and half the size, 100, leads from the item's centre to its corner.
  EXPECT_EQ(parent->position(), QPointF(360 + 128 - 100, 640 - 256 - 100));

  Probe* child = Add("child", parent);
  SetLocalPosition(child, {64, -64});
  // The parent's scale doubles the offset: x = 128 + 64 * 2 = 256 and y = 256 - 64 * 2 = 128. At
  // 128 to a world unit that is (2, 1).
  EXPECT_EQ(WorldPosition(child), QPointF(2, 1));
  EXPECT_EQ(WindowToWorld(child->mapToScene({})), QPointF(2, 1));
  SetWorldPosition(child, {1, 3});
  // (1, 3) is (128, 384) from the canvas centre; less the parent's (128, 256) that leaves (0,
  // 128), halved by its scale.
  EXPECT_EQ(LocalPosition(child), QPointF(0, 64));
}

TEST_F(SceneTest, ATweenStartsFromWhereItsDelayLeavesTheTarget) {
  Probe* probe = AddStarted();
  Tween::Scale(probe, 5, 1).Ease(QEasingCurve::Linear).Delay(0.5).OnComplete(probe, &Probe::Ring);
  Frames(20);
  probe->setScale(3);
  Frames(40);
  // On frame 60 the tween is 30 frames past its delay, halfway from 3 to 5. A start taken at
  // creation, from 1, would give 3.
  EXPECT_NEAR(probe->scale(), 4, 1e-6);
  Frames(30);
  EXPECT_EQ(probe->scale(), 5);
  EXPECT_EQ(TakeLog(), "p.ring ");
}

TEST_F(SceneTest, KillingSparesEssentialTweensAndCompletesNone) {
  Probe* probe = AddStarted();
  Tween::Scale(probe, 2, 0.5).Id(7).Essential();
  Tween::Rotate(probe, 90, 0.5).Id(7).OnComplete(probe, &Probe::Ring);
  const Tween other = Tween::Fade(probe, 0, 0.5);
  // Takes the rotation but not the scaling, which has the same id and is essential.
  Tween::KillId(7);
  EXPECT_TRUE(other.IsActive());
  Tween::KillAll();
  Frames(40);
  EXPECT_EQ(probe->scale(), 2);
  EXPECT_EQ(probe->rotation(), 0);
  EXPECT_EQ(probe->opacity(), 1);
  EXPECT_EQ(TakeLog(), "");
}

TEST_F(SceneTest, OnAHiddenTargetALoopStopsAndATweenOnlyEnds) {
  Probe* probe = AddStarted();
  const Tween loop = Tween::Rotate(probe, 90, 0.5).Ease(QEasingCurve::Linear).Yoyo();
  Frames(45);
  // Where it is on frame 45, give or take what it moves between two ambient frames.
  constexpr double kDegreesAFrame = 90 / 30.0;
  // 90 degrees forward take 30 frames, and 15 more bring it back to 45. Three degrees a frame are
  // 180 a second, which the ambient rate divides into steps.
  EXPECT_NEAR(Angle(probe), 45, kDegreesAFrame / FrameClock::kFrameTime / FrameClock::kAmbientRate);

  Tween::Scale(probe, 2, 0.5);
  probe->SetActive(false);
  Frames(15);
  EXPECT_FALSE(loop.IsActive());
  // Nothing moves in between on a hidden target; the end value still comes on time, after 30
  // frames.
  EXPECT_EQ(probe->scale(), 1);
  Frames(15);
  EXPECT_EQ(probe->scale(), 2);
}

// What loops redraws the window only at the ambient rate, all of it in the same frames, and not at
// all where nothing of it is drawn; a tween that ends moves in every frame.
TEST_F(SceneTest, ALoopMovesAtTheAmbientRateAndOnlyWhereItIsDrawn) {
  Probe* probe = AddStarted();
  QQuickItem transparent(Stage::Get().Canvas());
  transparent.setOpacity(0);
  Probe* unseen = Add("q", &transparent);
  int frame = 0;
  std::vector<int> turned, faded, grown, unseen_turned;
  // Each handler stores the loop's current frame number, which it reads through a reference.
  const auto log_into = [&frame](std::vector<int>& frames) {
    return [&frames, &frame] { frames.push_back(frame); };
  };
  QObject::connect(probe, &QQuickItem::rotationChanged, log_into(turned));
  QObject::connect(probe, &QQuickItem::opacityChanged, log_into(faded));
  QObject::connect(probe, &QQuickItem::scaleChanged, log_into(grown));
  QObject::connect(unseen, &QQuickItem::rotationChanged, log_into(unseen_turned));
  Tween::Rotate(probe, 90, 0.5).Ease(QEasingCurve::Linear).Loop();
  // The steps of these two end off the ambient frames (on frames 30 and 60, and 21 and 42), where
  // they still land on their values.
  Tween::Sequence(probe).Pause(0.1).Append(Tween::Fade(probe, 0.5, 0.25)).Loop();
  Tween::Scale(probe, 2, 0.5).Ease(QEasingCurve::Linear);
  Tween::Rotate(unseen, 90, 0.5).Loop();

  std::vector<int> ambient;
  for (frame = 1; frame <= 60; ++frame) {
    Frames(1);
    if (Runtime::Get().Clock().IsAmbientFrame()) ambient.push_back(frame);
  }
  EXPECT_EQ(std::ssize(ambient), std::lround(FrameClock::kAmbientRate));
  std::vector<int> ambient_and_ends = ambient;
  // 0.1 s and 0.25 s are 6 and 15 frames, so the sequence ends on frame 21 and again on 42.
  ambient_and_ends.insert(ambient_and_ends.end(), {21, 30, 42, 60});
  EXPECT_THAT(turned, testing::IsSubsetOf(ambient_and_ends));
  EXPECT_THAT(turned, testing::IsSupersetOf({30, 60}));
  EXPECT_GE(std::ssize(turned), std::ssize(ambient));
  EXPECT_THAT(faded, testing::IsSubsetOf(ambient_and_ends));
  EXPECT_THAT(faded, testing::IsSupersetOf({21, 42}));
  // A tween that ends changes the scale on each of its 30 frames, ambient or not.
  EXPECT_EQ(std::ssize(grown), 30);
  EXPECT_THAT(unseen_turned, testing::IsEmpty());
  EXPECT_EQ(unseen->rotation(), 0);
}

TEST_F(SceneTest, AClipRunsOnTheFrameClockThroughItsPauses) {
  QQmlComponent source(Stage::Get().Template("none")->engine());
  source.setData(R"(import QtQuick
                    import Korvel.Engine
                    ClipPlayer {
                      id: player
                      SequentialAnimation {
                        objectName: "Slow"
                        PauseAnimation { duration: 4000 }
                        NumberAnimation { target: player; property: "x"; to: 100; duration: 1000 }
                      }
                    })",
                 {});
  auto* player = Instantiate<ClipPlayer>(&source, Stage::Get().Canvas());
  ASSERT_TRUE(player);
  player->Play("Slow");
  Frames(270);
  // The pause takes 240 frames, so frame 270 is halfway through the 60 frames of movement. Frame
  // 302 is past the end at 300.
  EXPECT_NEAR(player->x(), 50, 4);
  Frames(32);
  EXPECT_EQ(player->x(), 100);

  player->Play("Slow");
  player->SetActive(false);
  EXPECT_FALSE(player->IsPlaying());
}

// Gives each test a player whose clips write their names as they start, the loop on each round.
// Open takes 30 frames, Blink 6 and a round of Loop 15.
class ClipQueueTest : public SceneTest {
 protected:
  void SetUp() override {
    source_.setData(R"(import QtQuick
                       import Korvel.Engine
                       ClipPlayer {
                         id: player
                         property string log
                         SequentialAnimation {
                           objectName: "Open"
                           ScriptAction { script: player.log += "open " }
                           NumberAnimation { target: player; property: "x"; from: 0; to: 100; duration: 500 }
                         }
                         SequentialAnimation {
                           objectName: "Blink"
                           ScriptAction { script: player.log += "blink " }
                           PauseAnimation { duration: 100 }
                         }
                         SequentialAnimation {
                           objectName: "Loop"
                           loops: Animation.Infinite
                           ScriptAction { script: player.log += "loop " }
                           PauseAnimation { duration: 250 }
                         }
                       })",
                    {});
    player_ = Instantiate<ClipPlayer>(&source_, Stage::Get().Canvas());
    ASSERT_TRUE(player_);
  }

  QString Log() { return player_->property("log").toString(); }

  QQmlComponent source_{Stage::Get().Template("none")->engine()};
  ClipPlayer* player_ = nullptr;
};

TEST_F(ClipQueueTest, QueuedClipsWaitForThoseBeforeThemAndALoopHoldsTheEnd) {
  player_->Queue("Open");
  EXPECT_TRUE(player_->IsPlaying("Open"));
  player_->Queue("Blink");
  player_->Queue("Blink");
  player_->Queue("Loop");
  player_->Queue("Open");
  Frames(25);
  EXPECT_EQ(Log(), "open ");
  EXPECT_FALSE(player_->IsPlaying("Blink"));

  Frames(10);
  EXPECT_EQ(player_->x(), 100);
  // By frame 35 Open has ended, at 30, and the first Blink is running until about 36.
  EXPECT_EQ(Log(), "open blink ");
  Frames(7);
  EXPECT_EQ(Log(), "open blink blink ");
  Frames(7);
  EXPECT_TRUE(player_->IsPlaying("Loop"));
  Frames(300);
  EXPECT_TRUE(player_->IsPlaying("Loop")) << "a loop runs until it is cut off";
  // The loop starts at about frame 42, so by frame 349 it has run some 307 frames: 20 full rounds
  // of 15 and part of the 21st.
  EXPECT_EQ(Log().count("loop"), 21);
  EXPECT_EQ(player_->Queued(), QStringList{"Open"});
  // The Open still queued would set x back to 0 if it started.
  EXPECT_EQ(player_->x(), 100);
}

TEST_F(ClipQueueTest, PlayStopAndHidingCutOffTheClipAndDropTheQueue) {
  // Hiding comes last, because the checks after the loop need a hidden player.
  const struct {
    const char* how;
    std::function<void(ClipPlayer&)> cut;
    const char* log;
  } ways[] = {
      {"play", [](ClipPlayer& player) { player.Play("Blink"); }, "loop blink "},
      {"stop", [](ClipPlayer& player) { player.Stop(); }, "loop "},
      {"hide", [](ClipPlayer& player) { player.SetActive(false); }, "loop "},
  };
  for (const auto& [how, cut, log] : ways) {
    SCOPED_TRACE(how);
    player_->setProperty("log", "");
    player_->SetActive(true);
    player_->Play("Loop");
    player_->Queue("Open");
    cut(*player_);
    EXPECT_TRUE(player_->Queued().isEmpty());
    // Long enough for Open to have run, had it stayed in the queue.
    Frames(60);
    EXPECT_EQ(Log(), log);
    EXPECT_FALSE(player_->IsPlaying());
  }
  player_->Queue("Open");
  EXPECT_EQ(Log(), "loop ") << "a hidden player starts nothing";
  player_->SetActive(true);
  Frames(60);
  EXPECT_FALSE(player_->IsPlaying());
}

// Qt maps a touch into an item scaled to nothing as if it had no scale at all.
TEST_F(SceneTest, AButtonScaledToNothingTakesNoTouch) {
  QQuickItem holder(Stage::Get().Canvas());
  Button button;
  button.setParentItem(&holder);
  button.setSize({100, 100});
  const QPointF inside(50, 50);
  EXPECT_TRUE(button.contains(inside));
  // An ancestor's scale counts as much as the button's own; going back to 1 at the end lets each
  // be tried alone.
  for (QQuickItem* scaled : {static_cast<QQuickItem*>(&button), &holder}) {
    scaled->setScale(0);
    EXPECT_FALSE(button.contains(inside)) << scaled->metaObject()->className();
    scaled->setScale(0.5);
    EXPECT_TRUE(button.contains(inside)) << "growing in, it takes touches again";
    scaled->setScale(1);
  }
}

TEST(LabelTest, DrawsNumbersInPersianDigitsButLeavesCodesAlone) {
  Label label;
  label.SetText("12/30\nk7m2q +5");
  // Digits change word by word: "k7m2q" has letters and keeps its own, "+5" turns. Each line has
  // its own left-to-right override, since a line break would end it.
  EXPECT_EQ(label.DisplayText(), "\u202D۱۲/۳۰\u202C\n\u202Dk7m2q +۵\u202C");
}

}  // namespace
}  // namespace korvel
