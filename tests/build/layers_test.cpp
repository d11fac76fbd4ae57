/*
 * Runs the CMake layer script as a child process, once on the real sources and otherwise on a
 * temporary tree that the tests fill with one-line files. A test writes a file, runs the check on
 * the tree and reads the complaints from the script's error output. Files stay in the tree until
 * they are removed, so a check sees whatever the test has written so far.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/printers.h"

namespace korvel {
namespace {

// The build's layer check, run on small trees of the test's own.
class LayersTest : public testing::Test {
 protected:
  // The build folder links to the content beside the sources.
  static QString SourceRoot() {
    // The link has to be resolved before going up a folder: "/.." on the unresolved path would
    // lead back to the build folder instead of the sources.
    return QDir(QFileInfo(QCoreApplication::applicationDirPath() + "/../content")
                    .canonicalFilePath() +
                "/..")
        .absolutePath();
  }

  void Write(const QString& path, const QByteArray& text) {
    const QString file = tree.filePath(path);
    // QFile creates a missing file but not its missing folders. The file is closed when Write
    // returns, so a following Check reads the full text.
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
  }

  // The check's complaints; empty when it passes.
  QString Check() {
    QProcess cmake;
    // CMake wants -D before -P, or the script would run without SRC.
    cmake.start("cmake", {"-DSRC=" + tree.path(), "-P", SourceRoot() + "/cmake/CheckLayers.cmake"});
    EXPECT_TRUE(cmake.waitForFinished(60'000));
    const QString errors = cmake.readAllStandardError();
    // Exit code and error output must agree: a silent failure is as wrong as a complaint from a
    // passing run.
    EXPECT_EQ(cmake.exitCode() == 0, errors.isEmpty()) << errors.toStdString();
    // Turns line breaks into single spaces, so a quoted line is found even where the output wraps
    // it between words.
    return errors.simplified();
  }

  QTemporaryDir tree;
};

TEST_F(LayersTest, TheRealTreeKeepsToItsLayers) {
  QProcess cmake;
  // Unlike Check, this passes no SRC and leaves the choice of tree to the script.
  cmake.start("cmake", {"-P", SourceRoot() + "/cmake/CheckLayers.cmake"});
  ASSERT_TRUE(cmake.waitForFinished(60'000));
  EXPECT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
}

TEST_F(LayersTest, EachLayerMayIncludeOnlyWhatIsBelowItOrPublished) {
  const struct {
    const char* file;
    const char* line;
    bool allowed;
  } cases[] = {
      {"core/menus/menu.cpp", R"(#include "engine/scene/component.h")", true},
      {"core/menus/menu.cpp", R"(#include "board/board.h")", false},
      {"core/menus/menu.cpp", R"(#include "hub/startup/linker.h")", false},
      {"core/kit/Panel.qml", "import Korvel.Board as Game", false},
      {"board/map/map.cpp", R"(#include "core/menus/menu.h")", true},
      {"board/map/map.cpp", R"(#include "rewards/shop/shop.h")", true},
      {"board/map/map.cpp", R"(#include "rewards/shop/shop_menu.h")", false},
      {"board/map/map.cpp", R"(#include "modes/challenge/dc_manager.h")", false},
      {"board/map/map.cpp", R"(#include "hub/main_menu/main_menu.h")", false},
      {"board/map/Map.qml", "import Korvel.Shop.Ui", false},
      {"board/map/Map.qml", "import Korvel.Board as Game", true},
      {"modes/challenge/step.cpp", R"(#include "modes/steps/steps.h")", true},
      {"modes/challenge/step.cpp", R"(#include "modes/crossword/crossword_grid.h")", false},
      {"modes/challenge/step.cpp", R"(#include "platform/desktop/desktop_device.h")", false},
      {"hub/start/start.cpp", R"(#include "rewards/shop/shop.h")", true},
      {"hub/start/start.cpp", R"(#include "rewards/shop/shop_menu.h")", false},
      {"hub/start/start.cpp", R"(#include "modes/campaign/campaign_manager.h")", false},
      {"hub/main_menu/MainMenu.qml", "import Korvel.Crossword.Ui", true},
      {"hub/main_menu/MainMenu.qml", "import Korvel.Crossword as Game", false},
      {"hub/start/start.cpp", R"(#include "app/session.h")", false},
      {"engine/core/clock.cpp", R"(#include "core/time/time_info.h")", false},
      {"standin/http/router.cpp", R"(#include "engine/core/event.h")", false},
  };
  for (const auto& [file, line, allowed] : cases) {
    SCOPED_TRACE(std::string(file) + ": " + line);
    Write(file, QByteArray(line) + '\n');
    const QString complaints = Check();
    if (allowed) {
      EXPECT_EQ(complaints, "");
    } else {
      // The complaint must quote the offending line, so a failure for some other reason does not
      // count.
      EXPECT_THAT(complaints.toStdString(), testing::HasSubstr(line));
    }
    // A forbidden line left behind would fail the allowed cases after it.
    ASSERT_TRUE(QFile::remove(tree.filePath(file)));
  }
}

TEST_F(LayersTest, NoTwoFeaturesIncludeEachOther) {
  Write("board/map/map.cpp", R"(#include "rewards/shop/shop.h")"
                             "\n");
  EXPECT_EQ(Check(), "");  // One way is a feature asking another.

  // The first file is still there, so this second one closes the circle, and the complaint must
  // name both ends.
  Write("rewards/shop/prompts/prompt.cpp", R"(#include "board/board.h")"
                                           "\n");
  const std::string complaints = Check().toStdString();
  EXPECT_THAT(complaints,
              testing::HasSubstr("board/ and rewards/shop/ must not include each other"));
  EXPECT_THAT(complaints, testing::HasSubstr(R"(map.cpp: #include "rewards/shop/shop.h")"));
  EXPECT_THAT(complaints, testing::HasSubstr(R"(prompt.cpp: #include "board/board.h")"));
}

}  // namespace
}  // namespace korvel
