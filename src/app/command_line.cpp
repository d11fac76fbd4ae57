#include "app/command_line.h"

#include <QStandardPaths>
#include <iostream>

#include "app/settings_file.h"
#include "engine/core/fatal_error.h"

namespace korvel {

SessionOptions ParseCommandLine(int argc, char** argv, bool takes_seed) {
  SessionOptions options = DefaultSessionOptions();
  options.runtime.data_dir =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/korvel";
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
  return options;
}

bool PrepareQt() {
  // The frame clock drives the animations, and textures are made on the game's thread.
  qputenv("QSG_RENDER_LOOP", "basic");
  for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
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
