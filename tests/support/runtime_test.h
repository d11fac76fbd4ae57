#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/data/key_value_store.h"
#include "support/printers.h"
#include "support/recording_analytics.h"

namespace korvel {

// A run without a scene: a stepped clock, an empty data folder, the default settings and content.
class RuntimeTest : public testing::Test {
 protected:
  RuntimeTest();

  // Ends the run and starts another on the same data folder, with options_ as they are now.
  void Restart();
  // Steps the clock frame by frame.
  void Play(double seconds);
  // Spends that long in the background.
  void PauseFor(double seconds);

  static FrameClock& Clock() { return Runtime::Get().Clock(); }
  static KeyValueStore& Store() { return Runtime::Get().Store(); }
  RecordingAnalytics& Analytics() { return *analytics_; }

  QTemporaryDir data_dir_;
  RuntimeOptions options_;

 private:
  std::optional<Runtime> runtime_;
  RecordingAnalytics* analytics_ = nullptr;
};

}  // namespace korvel
