#include "app/command_line.h"

#include <QDir>
#include <iostream>

#include "app/settings_file.h"
#include "engine/core/fatal_error.h"
#include "engine/core/system_memory.h"

namespace korvel {
namespace {

// Outside a login session Qt remarks on a folder that the game never uses.
void LogUnlessNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains("XDG_RUNTIME_DIR")) return;
  std::cerr << qFormatLogMessage(type, context, message).toStdString() << '\n';
}

// Where the desktop keeps a program's data: $XDG_DATA_HOME, else $HOME/.local/share. A relative
// path in either does not count. With neither, the game asks to be told rather than write its save
// at the root of the file system.
QString DefaultDataDir() {
  const auto absolute = [](const char* variable) {
    const QString path = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(path) ? path : QString();
  };
  if (const QString data_home = absolute("XDG_DATA_HOME"); !data_home.isEmpty()) {
    return data_home + "/korvel";
  }
  if (const QString home = absolute("HOME"); !home.isEmpty()) return home + "/.local/share/korvel";
  throw FatalError(
      "neither XDG_DATA_HOME nor HOME names a folder for the saved game: "
      "name one with --data-dir DIR");
}

}  // namespace

SessionOptions ParseCommandLine(int argc, char** argv, bool takes_seed) {
  SessionOptions options = DefaultSessionOptions();
  for (int i = 1; i < argc; i += 2) {
    const QString option = QString::fromLocal8Bit(argv[i]);
    const auto value = [&] {
      if (i + 1 == argc || *argv[i + 1] == '\0') throw FatalError(option + " needs a value");
      return QString::fromLocal8Bit(argv[i + 1]);
    };
    if (option == "--data-dir") {
      options.runtime.data_dir = value();
    } else if (option == "--settings") {
      OverlaySettingsFile(value(), options.settings);
    } else if (option == "--seed" && takes_seed) {
      bool is_number = false;
      options.runtime.seed = value().toUInt(&is_number);
      if (!is_number) throw FatalError("--seed needs a whole number, not " + value());
    } else {
      throw FatalError("unknown option " + option + " (known: --data-dir DIR, --settings FILE" +
                       (takes_seed ? ", --seed N)" : ")"));
    }
  }
  if (options.runtime.data_dir.isEmpty()) options.runtime.data_dir = DefaultDataDir();
  return options;
}

bool PrepareQt() {
  qInstallMessageHandler(LogUnlessNoise);
  // The frame clock drives the animations, and textures are made on the game's thread.
  qputenv("QSG_RENDER_LOOP", "basic");
  // Sub-pixel smoothing leaves coloured fringes on text that is scaled and turned.
  qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
  // Icons, letters and tiles share one atlas. By default it is as large as the window, and takes in
  // pictures of half that size, which are better off with textures of their own.
  qputenv("QSG_ATLAS_WIDTH", "1024");
  qputenv("QSG_ATLAS_HEIGHT", "1024");
  qputenv("QSG_ATLAS_SIZE_LIMIT", "256");
  MapLargeBlocksApart();
  if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE")) {
    qputenv("FONTCONFIG_FILE", (InstallRoot() + "/config/fonts.conf").toLocal8Bit());
  }
  // A platform named outright may still show nothing, as those for tests and servers do.
  if (const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM"); !platform.isEmpty()) {
    return !platform.startsWith("offscreen") && !platform.startsWith("minimal");
  }
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (!qEnvironmentVariableIsEmpty(variable)) return true;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return false;
}

int RunGuarded(const char* program, const std::function<int()>& body) {
  try {
    return body();
  } catch (const std::exception& error) {
    std::cerr << program << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace korvel
