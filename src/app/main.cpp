#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QScreen>

#include "app/command_line.h"
#include "core/menus/menu_manager.h"
#include "engine/core/fatal_error.h"
#include "engine/scene/stage.h"
#include "engine/widgets/texture_cache.h"
#include "hub/main_menu/main_menu.h"

namespace korvel {
namespace {

constexpr QSize kSmallestWindow(270, 480);
constexpr QSize kIconSize(128, 128);
constexpr int kTitleBarHeight = 48;

Q_LOGGING_CATEGORY(StartLog, "korvel.start", QtWarningMsg)

// For whoever times the start: QT_LOGGING_RULES=korvel.start.info=true. The first screen is the
// main menu for a player who has played before, and the account questions for a new one.
void LogFirstFrames() {
  if (!StartLog().isInfoEnabled()) return;
  QObject::connect(&Stage::Get().Window(), &QQuickWindow::frameSwapped,
                   [screen_logged = false, menu_logged = false]() mutable {
                     const MenuBase* top =
                         MenuManager::Instance ? MenuManager::Instance->GetActiveMenu() : nullptr;
                     if (!screen_logged && top && top->IsActive()) {
                       screen_logged = true;
                       qCInfo(StartLog, "first screen: first frame drawn");
                     }
                     if (menu_logged || !MainMenu::Instance || !MainMenu::Instance->IsActive()) {
                       return;
                     }
                     menu_logged = true;
                     qCInfo(StartLog, "main menu: first frame drawn");
                   });
}

void ShowWindow() {
  QQuickWindow& window = Stage::Get().Window();
  const QSize room = window.screen()->availableSize();
  if (window.height() > room.height() || window.width() > room.width()) {
    window.resize(window.size().scaled(room - QSize(0, kTitleBarHeight), Qt::KeepAspectRatio));
  }
  window.setMinimumSize(kSmallestWindow);
  window.setIcon(QPixmap::fromImage(TextureCache::Rasterise({"ui/app_icon", kIconSize})));
  window.show();
}

int Play(int argc, char** argv) {
  SessionOptions options = ParseCommandLine(argc, argv, /*takes_seed=*/false);
  options.runtime.sound = AudioDevice::Output::kSpeakers;
  options.open_link = &QDesktopServices::openUrl;
  const bool has_display = PrepareQt();
  // Without a window the player cannot be asked about a saved game that does not open.
  options.runtime.ask_about_unusable_store = has_display;
  const QGuiApplication application(argc, argv);
  // After the content and the store are found usable, so that the line names what is wrong with
  // them first; and before the scene, which loads while the display maps the window.
  options.before_scene = [has_display](Platform&, standin::StandIn*) {
    if (!has_display) throw FatalError("there is no display to open a window on");
    LogFirstFrames();
    ShowWindow();
  };
  const Session session(options);
  return QGuiApplication::exec();
}

}  // namespace
}  // namespace korvel

int main(int argc, char** argv) {
  return korvel::RunGuarded("korvel", [&] { return korvel::Play(argc, argv); });
}
