#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/profile/profile.h"
#include "core/text/language_manager.h"
#include "driver/driver.h"
#include "standin/standin.h"
#include "support/desktop.h"
#include "support/printers.h"
#include "support/recording_analytics.h"

namespace korvel {

// The real game in a data folder of its own, with its stand-in servers, played through the driver.
// Any warning that Qt or the game logs fails the test. A step that cannot be done ends it.
class GameTest : public testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  // While the game is not running: saves the folder's profile, or a new one, after `edit`. `edit`
  // may also write through StorageManager. The profile has taken today's daily wheel unless `edit`
  // says otherwise.
  void GivenProfile(const std::function<void(Profile&)>& edit = {});
  // Starts the game, ending a run that is going on, and waits for the requests of its start.
  void Start();
  void Stop();
  // Stops the game and turns to another device's data folder. Each has a name; the first is
  // "phone".
  void UseDevice(const QString& name);

  // Before the first start: every device talks to this one stand-in, which outlives their runs.
  standin::StandIn& ShareStandIn();
  // The servers gone, while the game runs on.
  void StopSharedStandIn() { shared_stand_in_.reset(); }
  // The shared one, or else the running game's own.
  standin::StandIn& StandIn();
  // For a stand-in of the test's own, with its state in a folder of that name.
  standin::Options StandInOptions(const QString& name) const;
  // From the next start on, every server is at this origin.
  void UseOrigin(const QString& origin);

  // Commands of the driver, separated by ";".
  void Play(const QString& script);
  // Waits until the button can be pressed, then taps it.
  void Tap(const QString& button);
  // Waits until the word can be formed on the wheel, then swipes it.
  void Swipe(const QString& word);
  void Wait(double seconds) { driver->Wait(seconds); }
  void WaitUntil(const std::function<bool()>& condition, const QString& what = "the condition");
  // Until that menu is on top and takes input.
  void WaitForMenu(const QString& class_name);
  // A start of a profile that the test did not give meets the daily wheel first. Leaves it unspun
  // for the main menu.
  void LeaveDailyWheel();
  void WaitForRequests();

  DriverReport Now() const { return driver->Report(); }
  bool CanTap(const QString& button) const;
  // The message of the common dialog; empty unless that is the top menu.
  QString DialogText() const;
  static QString Text(Texts text) { return LanguageManager::GetText(text); }

  // Warnings that contain `part` are expected from here on.
  void AllowWarning(const QString& part);

  // How the store refuses a write, as SQLite raises it: kAbort undoes the statement, kFail keeps
  // what it had written, kRollback undoes the whole transaction.
  enum class Refusal { kAbort, kFail, kRollback };
  // From here on the device's store refuses every write of `key`, as if the disk were full or the
  // game died just before it wrote the key. The game's warnings about it are expected.
  void RefuseWritesOf(const QString& key, Refusal how = Refusal::kAbort);
  void AllowWritesOf(const QString& key);

  // Writes NAME.png into the folder $KORVEL_SHOTS, when that is set. The window has the size
  // $KORVEL_WINDOW gives it, WIDTHxHEIGHT, or else the canvas's.
  void Shot(const QString& name);

  SessionOptions options;
  // Runs at each start, before the scene loads. The stand-in sends no messages and no special offer
  // unless this asks.
  std::function<void(Platform&, standin::StandIn*)> before_scene;
  std::unique_ptr<Driver> driver;
  RecordingAnalytics* analytics = nullptr;  // Of the current run.

 private:
  [[noreturn]] void GiveUp(const QString& why);

  QTemporaryDir devices_;
  std::unique_ptr<standin::StandIn> shared_stand_in_;
};

}  // namespace korvel
