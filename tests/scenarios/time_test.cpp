/*
 * Checks two time helpers in a running scene: the UTC clock across a scene reload, and a countdown
 * that a QML screen binds to its own label.
 */
#include <QQmlComponent>
#include <QQmlEngine>

#include "core/time/timer_handler.h"
#include "core/time/utc_time_helper.h"
#include "engine/scene/stage.h"
#include "hub/startup/linker.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using TimeScenario = GameTest;

TEST_F(TimeScenario, TheUtcClockTicksOnAfterASceneReload) {
  GivenProfile();
  Start();
  UtcTimeHelper::Instance->Init(5000);
  Wait(1.1);
  Stage::Get().ReloadScene();
  Wait(2.5);
  // 5000 + 1.1 + 2.5 gives 5003.6, read as whole seconds. A clock stopped or reset by the reload
  // would fall short.
  EXPECT_EQ(UtcTimeHelper::UtcTimestamp(), 5003);
}

TEST_F(TimeScenario, AScreenBindsACountdownToALabelThatTakesTaps) {
  GivenProfile();
  Start();
  QQmlComponent screen(qmlEngine(Linker::Link));
  screen.setData(R"(
      import QtQuick
      import Korvel.Core as Game
      import Korvel.Core.Ui
      Game.TimerHandler {
          baseHandler: label
          Game.TimerLabelHandler {
              id: label; y: 600; width: 200; height: 88
              mode: Game.TimerMode.TwoPart
              timerLabel: digits
              Label { id: digits; anchors.fill: parent }
          }
      })",
                 QUrl());
  auto* timer = Instantiate<TimerHandler>(&screen, Linker::Link);
  ASSERT_TRUE(timer);
  timer->StartTimer(125, {});
  // The first second is taken off at once: 125 - 1 = 124 s, or 2 minutes and 4 seconds.
  EXPECT_EQ(timer->BaseHandler->TimerLabel->Text().trimmed(), "02:04");
  // The digits fill the whole handler, yet the tap has to get through to it.
  Tap("OnPointerClick");
}

}  // namespace

}  // namespace korvel
