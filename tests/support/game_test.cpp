/*
 * Runs the game for a test by creating and destroying a Driver over one set of options, which the
 * test may change between runs. Stop comes before whatever needs the game at rest: a new start, a
 * change of device or the writing of a profile. Tap, Swipe and the waits all go through WaitUntil,
 * which plays frames until a condition holds and throws when it runs out of patience. Meanwhile a
 * Qt message handler turns each warning that is not allowed into a test failure, and SQL triggers
 * in the game's own store can make chosen writes fail.
 */
#include "support/game_test.h"

#include <sqlite3.h>

#include <QMutex>
#include <QQuickWindow>

#include "core/dialog/message_menu.h"
#include "core/menus/menu_manager.h"
#include "core/profile/profile_helper.h"
#include "driver/swipe_plan.h"
#include "engine/core/frame_clock.h"
#include "engine/scene/stage.h"
#include "platform/desktop/desktop_device.h"
#include "platform/platform.h"
#include "support/someone_else.h"

namespace korvel {
namespace {

// WaitUntil gives up after this many waits of one frame, 4200 in all.
constexpr int kPatienceFrames = 60 * 70;  // Longer than the longest time-out of a request.
// Neither messages nor a special offer, which would stand before the main menu of a later start.
constexpr char kNoMessages[] = R"({"msg":[],"so":[],"ui":{"offers":null}})";
constexpr double kWheelTaken = 32'503'680'000;  // The end of a day in the year 3000.

// Guards the list below, since Qt calls a message handler on whichever thread logs.
QMutex warnings_mutex;
QStringList allowed_warnings;

// A warning passes if it contains any allowed part. Otherwise the failure is recorded and the test
// runs on, as ADD_FAILURE does not return.
void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  const QMutexLocker lock(&warnings_mutex);
  const auto is_in_message = [&](const QString& part) { return message.contains(part); };
  if (std::ranges::none_of(allowed_warnings, is_in_message)) {
    ADD_FAILURE() << "Logged: " << message.toStdString();
  }
}

// $KORVEL_WINDOW, as WIDTHxHEIGHT: the size of the window each run starts in, for pictures of
// the screens as a small or a wide window shows them. Unset or unreadable, the window fits the
// canvas.
QSize WindowSize() {
  // "800x600" gives 800 by 600. An unset variable splits into one empty part and gives an invalid
  // size, and "800xabc" gives a height of 0. The caller's isEmpty() check passes over both.
  const QStringList sides = qEnvironmentVariable("KORVEL_WINDOW").split('x');
  if (sides.size() != 2) return {};
  return {sides[0].toInt(), sides[1].toInt()};
}

constexpr char kRefused[] = "the store refuses";

// On the store in a data folder, beside the game's own connection to it.
void RunSql(const QString& data_dir, const QString& statement) {
  // The store must already have its table: sqlite3_open would create an empty database where there
  // is none, and a statement on prefs would then fail. The ASSERT leaves only this function, so
  // the caller carries on after it.
  sqlite3* store = nullptr;
  ASSERT_EQ(sqlite3_open(qPrintable(data_dir + "/prefs.db"), &store), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(store, qPrintable(statement), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(store);
  sqlite3_close(store);
}

// Hex digits make any key fit for an unquoted SQL name: "ab" becomes refuse_6162. The name depends
// on the key alone, which is how AllowWritesOf finds the trigger that RefuseWritesOf made.
QString TriggerName(const QString& key) { return "refuse_" + QString(key.toUtf8().toHex()); }

// With no active menu, or one of another class, the cast yields null and the answer is false.
bool TopMenuIsAnimating() {
  const auto* popup = qobject_cast<PopUpMenuBase*>(MenuManager::Instance->GetActiveMenu());
  return popup && popup->Tweening();
}

}  // namespace

// The list of allowed warnings belongs to the process, so it is set anew here, or one test's
// allowances would carry over to the next.
GameTest::GameTest() : options(DefaultSessionOptions()) {
  allowed_warnings = {"XDG_RUNTIME_DIR"};
  qInstallMessageHandler(FailOnWarning);
  UseDevice("phone");
  options.runtime.seed = 1;
  options.runtime.stepped = true;
  options.settings.HousePlayerDelay = 0;  // A test that wants house players asks for them.
  options.before_scene = [this](Platform& platform, standin::StandIn* stand_in) {
    platform.analytics.reset(analytics = new RecordingAnalytics);
    if (stand_in) stand_in->PatchStartReply(kNoMessages);
    if (const QSize size = WindowSize(); !size.isEmpty()) Stage::Get().Window().resize(size);
    if (before_scene) before_scene(platform, stand_in ? stand_in : shared_stand_in_.get());
  };
}

// The game stops while the handler is still installed, so that warnings from its shutdown count
// too.
GameTest::~GameTest() {
  Stop();
  qInstallMessageHandler(nullptr);
}

// Loads, edits and saves the profile under a temporary Runtime that ends with this call. The
// wheel's timestamp is set before `edit`, which may therefore replace it.
void GameTest::GivenProfile(const std::function<void(Profile&)>& edit) {
  Stop();
  const Runtime runtime(options.runtime);
  Runtime::State<Settings>() = options.settings;
  Platform::Get().device = std::make_unique<DesktopDevice>(runtime.DataDir());
  Platform::Get().analytics = std::make_unique<RecordingAnalytics>();
  ProfileHelper::LoadProfile();
  // Like the stand-in's messages, the daily wheel shows only where a test asks for it.
  CurrentProfile().Gift.LastDailyRewardTimestamp = kWheelTaken;
  if (edit) edit(CurrentProfile());
  ProfileHelper::SaveProfile();
}

// Without the Stop, make_unique would build the new driver while the old one still lived.
void GameTest::Start() {
  Stop();
  driver = std::make_unique<Driver>(options);
  WaitForRequests();
}

// The recorder goes with its run, so the pointer to it is cleared as well. A test must read the
// events before it stops the game.
void GameTest::Stop() {
  driver.reset();
  analytics = nullptr;
}

// Returning to an earlier name finds that device's data as it was left, since the folders last as
// long as the test object.
void GameTest::UseDevice(const QString& name) {
  Stop();
  options.runtime.data_dir = devices_.filePath(name);
}

// The origin goes into the options, which a run that has already started does not take up from
// here.
standin::StandIn& GameTest::ShareStandIn() {
  shared_stand_in_ = std::make_unique<standin::StandIn>(StandInOptions("shared"));
  shared_stand_in_->PatchStartReply(kNoMessages);
  UseOrigin(QString::fromStdString(shared_stand_in_->Origin()));
  return *shared_stand_in_;
}

standin::StandIn& GameTest::StandIn() {
  return shared_stand_in_ ? *shared_stand_in_ : *driver->StandIn();
}

standin::Options GameTest::StandInOptions(const QString& name) const {
  return StandInOptionsFor(options.settings, devices_.filePath("stand-ins/" + name));
}

void GameTest::UseOrigin(const QString& origin) {
  for (QString* setting : options.settings.Origins()) *setting = origin;
}

// The first command that reports an error throws, and the rest of the script is not run.
void GameTest::Play(const QString& script) {
  for (const QString& line : script.split(';')) {
    const QString error = driver->Run(line).error;
    if (!error.isEmpty()) GiveUp(line + ": " + error);
  }
}

void GameTest::Tap(const QString& button) {
  WaitUntil([&] { return !TopMenuIsAnimating() && CanTap(button); }, "the button " + button);
  driver->Tap(button);
}

void GameTest::Swipe(const QString& word) {
  WaitUntil([&] { return PlanSwipe(word).error.isEmpty(); }, "the letters of " + word);
  driver->Swipe(word);
}

// The condition is checked before each wait, so one that already holds costs no frame.
void GameTest::WaitUntil(const std::function<bool()>& condition, const QString& what) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame == kPatienceFrames) GiveUp("Waited in vain for " + what);
    Wait(FrameClock::kFrameTime);
  }
}

void GameTest::WaitForMenu(const QString& class_name) {
  WaitUntil(
      [&] {
        const MenuBase* top = MenuManager::Instance->GetActiveMenu();
        return top && top->ClassName() == class_name && !TopMenuIsAnimating();
      },
      "the menu " + class_name);
}

// The clock is held to real time while requests are under way. Two more frames let a reply be
// acted on, and if that started another request the loop goes round again.
void GameTest::WaitForRequests() {
  do {
    WaitUntil([] { return !Runtime::Get().Clock().IsHeldToRealTime(); }, "the requests to end");
    Wait(2 * FrameClock::kFrameTime);  // A reply may lead to another request.
  } while (Runtime::Get().Clock().IsHeldToRealTime());
}

void GameTest::LeaveDailyWheel() {
  WaitForMenu("DailyRewardMenu");
  Tap("OnExitClick");
  WaitForMenu("MainMenu");
}

bool GameTest::CanTap(const QString& button) const {
  return std::ranges::count(Now().buttons, button) > 0;
}

QString GameTest::DialogText() const {
  const MessageMenu* dialog = MessageMenu::Instance;
  return MenuManager::Instance->IsTopMenu(dialog) ? dialog->Message->Text() : QString();
}

void GameTest::AllowWarning(const QString& part) {
  const QMutexLocker lock(&warnings_mutex);
  allowed_warnings += part;
}

// The trigger is stored in the current device's database, so the refusal outlasts a restart of the
// game until AllowWritesOf drops it. Refusing the same key twice in between fails, as the
// trigger's name is taken.
void GameTest::RefuseWritesOf(const QString& key, Refusal how) {
  constexpr const char* kRaises[] = {"ABORT", "FAIL", "ROLLBACK"};  // In the order of Refusal.
  // The enum value is the index: kFail is 1 and picks "FAIL". The two lists must keep the same
  // order.
  const char* raise = kRaises[static_cast<int>(how)];
  RunSql(options.runtime.data_dir,
         QString("CREATE TRIGGER %1 BEFORE INSERT ON prefs WHEN NEW.key = '%2' "
                 "BEGIN SELECT RAISE(%3, '%4'); END")
             .arg(TriggerName(key), key, raise, kRefused));
  // The trigger raises this same text, so a logged warning that quotes SQLite's message is let
  // through.
  AllowWarning(kRefused);
}

void GameTest::AllowWritesOf(const QString& key) {
  RunSql(options.runtime.data_dir, "DROP TRIGGER " + TriggerName(key));
}

// Neither the folder nor the name may contain a semicolon, at which Play would split the command.
void GameTest::Shot(const QString& name) {
  const QString folder = qEnvironmentVariable("KORVEL_SHOTS");
  if (folder.isEmpty()) return;
  const auto as_tester = AsTester();
  Play("shot " + folder + '/' + name + ".png");
}

// The exception leaves the test's body, and gtest reports it as a failure along with the state of
// the screen.
void GameTest::GiveUp(const QString& why) {
  throw std::runtime_error((why + "\nOn screen: " + ToJson(Now())).toStdString());
}

}  // namespace korvel
