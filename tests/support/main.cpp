#include <gtest/gtest.h>

#include <QGuiApplication>

#include "app/command_line.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Only a run that takes pictures uses the display.
  if (qEnvironmentVariableIsEmpty("KORVEL_SHOTS")) qputenv("QT_QPA_PLATFORM", "offscreen");
  korvel::PrepareQt();
  const QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
