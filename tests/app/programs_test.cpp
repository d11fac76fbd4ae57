/*
 * Runs the built programs as separate processes and judges them by their exit code, output and
 * files. Run starts one in the test's own temporary folder and passes on to Finish, which feeds it
 * input and waits for its end. Tests that need a program to stay alive, or another environment,
 * call StartIn or QProcess and then Finish themselves. ExpectRefusal holds the common form of a
 * failed start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "driver/driver.h"
#include "support/files.h"
#include "support/printers.h"

namespace korvel {
namespace {

using testing::HasSubstr;

class ProgramsTest : public testing::Test {
 protected:
  struct Outcome {
    int exit_code;
    QString out;
    QString errors;
  };

  // Without a display, as a command line without a desktop has it.
  static QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both are removed so that nothing can reach the tester's own desktop. The offscreen platform
    // lets Qt start all the same.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(variable);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
  }

  void StartIn(QProcess& process, const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment = WithoutDisplay()) {
    // QDir::filePath leaves an absolute path as it is, so `program` may be a name beside the tests
    // or a full path, as MissingContentIsNamed uses. The data folder is given first, which keeps
    // these runs away from the user's own save.
    process.setProcessEnvironment(environment);
    process.start(QDir(QCoreApplication::applicationDirPath()).filePath(program),
                  QStringList{"--data-dir", folder.filePath("data")} + arguments);
  }

  Outcome Run(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    StartIn(process, program, arguments);
    return Finish(process, input);
  }

  Outcome Finish(QProcess& process, const QByteArray& input = {}) {
    process.write(input);
    // Ends the program's input. A program that reads commands until then would otherwise go on
    // waiting, and the wait below would run into its limit of 120 seconds.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(120'000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
  }

  void ExpectRefusal(const Outcome& outcome, const char* naming) {
    EXPECT_NE(outcome.exit_code, 0);
    // One line break means one line of error, with no trace or second message after it.
    EXPECT_EQ(outcome.errors.count('\n'), 1) << outcome.errors.toStdString();
    EXPECT_THAT(outcome.errors.toStdString(), HasSubstr(naming));
  }

  QString Write(const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    // The name may contain folders that are not there yet, as "data/prefs.db" does.
    QFileInfo(file).dir().mkpath(".");
    EXPECT_TRUE(file.open(QFile::WriteOnly));
    file.write(bytes);
    // The file is closed on return, so its bytes are written before a program gets the path.
    return file.fileName();
  }

  QTemporaryDir folder;
};

TEST_F(ProgramsTest, ABadOptionIsNamed) {
  // --seed belongs to korvel-play, so korvel has to refuse it even with a good number. Further
  // down, korvel-play refuses it for a value that is no number.
  ExpectRefusal(Run("korvel", {"--seed", "1"}), "--seed");
  ExpectRefusal(Run("korvel", {"--settings"}), "--settings");
  ExpectRefusal(Run("korvel", {"--settings", "/no/such.json"}), "/no/such.json");
  ExpectRefusal(Run("korvel-play", {"--seed", "many"}), "--seed");
}

TEST_F(ProgramsTest, ABadSettingIsNamedButNotShown) {
  // Each pair is a settings file and the name its error has to contain. The first is cut off, so
  // only the file itself can be named. The others name the key: an unknown one, one of the wrong
  // type, or one whose value does not fit, such as an origin with a path behind it.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"SaltK": )", "settings.json"},
      {R"({"Colour": "secret"})", "Colour"},
      {R"({"MusicName": 5})", "MusicName"},
      {R"({"VIK": "secret"})", "VIK"},
      {R"({"AccountOrigin": "http://secret.example.com"})", "AccountOrigin"},
      {R"({"GameOrigin": "https://example.com/secret"})", "GameOrigin"},
      {R"({"AlternateOrigins": {"https://example.com": "ftp://secret"}})", "AlternateOrigins"},
      {R"({"AdNetworkKey": "secret"})", "AdNetworkKey"},
      {R"({"AdNetworkAnswer": "secret"})", "AdNetworkAnswer"},
      {R"({"GiftMenuVideoZone": "secret"})", "GiftMenuVideoZone"},
      {R"({"AdNetworkOrigin": "http://secret.example.com"})", "AdNetworkOrigin"},
  };
  for (const auto& [json, name] : cases) {
    SCOPED_TRACE(json);
    const Outcome outcome = Run("korvel", {"--settings", Write("settings.json", json)});
    ExpectRefusal(outcome, name);
    // The word stands in most of the values, so an error that quotes one of those would be caught
    // here.
    EXPECT_FALSE(outcome.errors.contains("secret"));
  }
}

TEST_F(ProgramsTest, MissingContentIsNamed) {
  const QDir programs(QCoreApplication::applicationDirPath());
  QDir(folder.path()).mkdir("bin");
  // A copy and not a link, since Qt on Linux finds the program's folder from the resolved
  // executable, and a link would lead back to the real one. With config linked in beside bin,
  // content is what remains missing.
  ASSERT_TRUE(QFile::copy(programs.filePath("korvel"), folder.filePath("bin/korvel")));
  ASSERT_TRUE(QFile::link(programs.filePath("../config"), folder.filePath("config")));
  ExpectRefusal(Run(folder.filePath("bin/korvel"), {}), "content");
}

TEST_F(ProgramsTest, ADamagedStoreIsNamedWhenThereIsNoWindowToAskIn) {
  const QByteArray damaged(5000, 'x');
  Write("data/prefs.db", damaged);
  ExpectRefusal(Run("korvel", {}), "prefs.db");
  // The damaged file has to stay byte for byte as it was, with no new file beside it, so that
  // nothing is lost by the refusal.
  EXPECT_TRUE(ReadFile(folder.filePath("data/prefs.db")) == damaged);
  EXPECT_EQ(QDir(folder.filePath("data")).entryList(QDir::Files), QStringList{"prefs.db"});
}

TEST_F(ProgramsTest, ASecondGameOnTheFolderLeavesItAsItIs) {
  QProcess first;
  StartIn(first, "korvel-play", {"--seed", "1"});
  first.write("wait 1\n");
  // The reply to "wait 1" shows that the first game is up and has the folder. Its input stays
  // open, so it keeps running while the second one tries.
  ASSERT_TRUE(first.waitForReadyRead(60'000)) << "the first game did not start";
  const FileContents before = ReadFiles(folder.filePath("data"));

  const Outcome second = Run("korvel", {});
  ExpectRefusal(second, qPrintable(folder.filePath("data")));
  EXPECT_THAT(second.errors.toStdString(), HasSubstr("another game"));
  EXPECT_TRUE(ReadFiles(folder.filePath("data")) == before);
  // Closing its input ends the first game, which has to finish normally after the second attempt.
  EXPECT_EQ(Finish(first).exit_code, 0);
}

TEST_F(ProgramsTest, WithoutAFolderNamedTheSaveFollowsTheDesktopsRules) {
  const auto run_with = [&](const std::map<const char*, QString>& variables) {
    QProcessEnvironment environment = WithoutDisplay();
    // Without these the tester's own folders cannot be used. Each run gets back only what it
    // names.
    for (const char* variable : {"HOME", "XDG_DATA_HOME"}) environment.remove(variable);
    for (const auto& [variable, value] : variables) environment.insert(variable, value);
    QProcess process;
    process.setProcessEnvironment(environment);
    // A path relative to the working directory would end up in the test's folder, where the check
    // for an empty folder looks.
    process.setWorkingDirectory(folder.path());
    process.start(QDir(QCoreApplication::applicationDirPath()).filePath("korvel-play"),
                  {"--seed", "1"});
    return Finish(process, "wait 0\n");
  };
  // Has to be the first run, as the later ones leave folders behind. With nowhere to save, the
  // program names the option that would help and creates nothing.
  const Outcome homeless = run_with({});
  ExpectRefusal(homeless, "--data-dir");
  EXPECT_THAT(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              testing::IsEmpty());

  EXPECT_EQ(run_with({{"HOME", folder.filePath("home")}}).exit_code, 0);
  EXPECT_TRUE(QFile::exists(folder.filePath("home/.local/share/korvel/prefs.db")));
  // With both set, XDG_DATA_HOME wins over HOME, and the korvel folder goes directly into it.
  EXPECT_EQ(run_with({{"HOME", folder.filePath("home")}, {"XDG_DATA_HOME", folder.filePath("xdg")}})
                .exit_code,
            0);
  EXPECT_TRUE(QFile::exists(folder.filePath("xdg/korvel/prefs.db")));
}

TEST_F(ProgramsTest, TheDriverAnswersEachLineWithOneLineOfJson) {
  const Outcome outcome = Run("korvel-play", {"--seed", "3"}, "wait 1\ntap Nothing\nfly\n");
  EXPECT_EQ(outcome.exit_code, 0);
  const QStringList lines = outcome.out.trimmed().split('\n');
  // Trimming takes off the last line break, which would otherwise give a fourth, empty line.
  ASSERT_EQ(lines.size(), 3);
  EXPECT_THAT(
      lines[0].toStdString(),
      testing::MatchesRegex(R"(\{"error":"","menu":"\w+","buttons":\[.+\],"fields":\[\],)"
                            R"("coins":280,"gems":0,"words":\[\],"found":\[\],"texts":\[.+\]\})"));
  // One names a button that is not there, the other no known command. Both still get a report in
  // valid JSON with the error filled in, and the exit code above stays 0.
  for (const QString& refused : lines.mid(1)) {
    EXPECT_NE(FromJson<DriverReport>(refused).value().error, "");
  }
}

}  // namespace
}  // namespace korvel
