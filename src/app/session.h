#pragma once

#include <QUrl>
#include <functional>
#include <memory>

#include "core/settings/settings.h"
#include "engine/core/runtime.h"

namespace korvel {

namespace standin {
class StandIn;
struct Options;
}  // namespace standin
struct Platform;

struct SessionOptions {
  RuntimeOptions runtime;
  Settings settings;
  // Opens a link outside the game. Without it, links are only noted.
  std::function<bool(const QUrl&)> open_link;
  // Runs before the scene loads: a test's chance to replace services and to prepare the stand-in,
  // which is null when the settings name every server.
  std::function<void(Platform&, standin::StandIn*)> before_scene;
};

// The content and the settings that lie beside the program. Throws FatalError.
// The folder that holds bin/, content/ and config/.
QString InstallRoot();
SessionOptions DefaultSessionOptions();

// For a stand-in that accepts a game with these settings.
standin::Options StandInOptionsFor(const Settings& settings, const QString& data_dir);

// The game put together: the runtime, the desktop's services, the stand-in servers and the scene,
// in a window that is not shown yet. Throws when any of them cannot start.
class Session {
 public:
  explicit Session(const SessionOptions& options);
  ~Session();

  standin::StandIn* StandIn() { return stand_in_.get(); }

 private:
  void FillEmptyOrigins(Settings& settings);
  QString StartStandIn(const Settings& settings);

  std::unique_ptr<standin::StandIn> stand_in_;
  Runtime runtime_;
};

}  // namespace korvel
