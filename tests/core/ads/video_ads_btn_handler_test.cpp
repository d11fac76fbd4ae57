/*
 * Takes a video button through its whole cycle on a small QML screen: three rewarded videos, the
 * lock after the third, the countdown and the unlocking. The fixture first prepares the server's
 * start reply, then starts the game and puts the screen on the running stage. The test taps as a
 * player would and reads the lock from the handler behind the button.
 */
#include <QQmlComponent>
#include <QQmlEngine>

#include "core/ads/video_ads_btn_handler.h"
#include "core/chrome/ui_btn_handler.h"
#include "core/text/fa.h"
#include "engine/core/frame_clock.h"
#include "engine/scene/stage.h"
#include "support/game_test.h"

namespace korvel {
namespace {

// A screen with a video button that counts its lock down, as the gift menu's does.
constexpr char kScreen[] = R"(
import QtQuick
import Korvel.Core as Game
import Korvel.Core.Ui

Item {
    readonly property alias handler: handler
    width: 720; height: 1280

    PushButton { id: button; x: 230; y: 600; handler: "OnVideoAdClick"; target: handler; caption: "ویدیو" }
    Label { id: timer; visible: false; x: 230; y: 720; width: 260; height: 60 }
    Game.VideoAdsBtnHandler {
        id: handler
        adsType: Game.AdsType.GiftMenu
        videoAdsBt: button
        btnLabel: button.label
        timerLabel: timer
    }
}
)";

constexpr int kLockSeconds = 5;

class VideoButtonTest : public GameTest {
 protected:
  VideoButtonTest() {
    // Has to be set before Start, or the game would come up on the unpatched reply. The lock time
    // goes in at %1.
    before_scene = [](Platform&, standin::StandIn* server) {
      server->PatchStartReply(QString(R"({"msg": [], "ads": {"stg": {"vid": {"gm":
          {"st": 1, "cnt": 3, "tf": %1, "id": "MzA="}}}}})")
                                  .arg(kLockSeconds)
                                  .toStdString());
    };
    GivenProfile();
    Start();
    QQmlComponent source(qmlEngine(Stage::Get().Scene()));
    source.setData(kScreen, QUrl("qrc:/tests/VideoScreen.qml"));
    screen_ = Instantiate(&source, Stage::Get().Scene());
    // Reached through the alias on the screen's root, since an id inside the QML is not visible
    // from here.
    button_ = screen_->property("handler").value<VideoAdsBtnHandler*>();
  }
  // Runs before the base class is torn down, while the stage is still there. The handler goes with
  // the screen.
  ~VideoButtonTest() override { Destroy(screen_); }

  void Watch() {
    Tap("OnVideoAdClick");
    WaitUntil([&] { return CanTap("AdWatched"); }, "the end of the video");
    Tap("AdWatched");
  }

  QQuickItem* screen_ = nullptr;
  VideoAdsBtnHandler* button_ = nullptr;
};

// With 3 videos and a lock of 5 s: the third video locks the button, whose timer counts down from
// the first frame and unlocks it when a second is left.
TEST_F(VideoButtonTest, TheLastVideoLocksTheButtonUntilItsCountdownEnds) {
  ASSERT_TRUE(button_->IsActive);
  EXPECT_EQ(button_->BtnLabel->Text(), Fa::faConvert("سکه رایگان"));
  for (int video = 1; video <= 3; ++video) {
    SCOPED_TRACE(video);
    Watch();
    WaitForMenu("MessageMenu");
    EXPECT_EQ(DialogText(), UiBtnHandler::GetGiftTxt(30));
    // Reads 1, 2 and then 0: the third video starts the count again.
    EXPECT_EQ(CurrentProfile().Gift.WatchedCount, video % 3);
    // The last message stays open while the lock is read below, and is closed after that.
    if (video < 3) {
      EXPECT_FALSE(button_->TimerLabel->isVisible());
      Tap("OnOkClick");
    }
  }
  const FrameClock& clock = Runtime::Get().Clock();
  const double left = button_->SecondsLeft;
  const double at = clock.Time();
  EXPECT_GT(left, kLockSeconds - 1);
  EXPECT_TRUE(button_->TimerLabel->isVisible());
  EXPECT_EQ(button_->TimerLabel->Text(), "0:0:4");
  EXPECT_EQ(button_->BtnLabel->Text(), Text(Texts::ADS_ShowVideo));
  Tap("OnOkClick");
  EXPECT_FALSE(CanTap("OnVideoAdClick"));
  WaitUntil([&] { return CanTap("OnVideoAdClick"); }, "the end of the lock");
  // The lock ends with one second left, so the wait is a second shorter than what was left: 4.9 s
  // gives 3.9 s, within two frames.
  EXPECT_NEAR(clock.Time() - at, left - 1, 2 * FrameClock::kFrameTime);
  EXPECT_FALSE(button_->TimerLabel->isVisible());
  EXPECT_EQ(button_->BtnLabel->Text(), Fa::faConvert("سکه رایگان"));

  // 3909.7 s is 1 * 3600 + 5 * 60 + 9.7; the fraction is dropped and no part is padded with zeros.
  button_->SecondsLeft = 3909.7;
  EXPECT_EQ(button_->GetClockStruct(), "1:5:9");
}

}  // namespace
}  // namespace korvel
