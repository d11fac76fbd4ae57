/*
 * Plays the game by commands read from standard input, one to a line, and answers each with a JSON
 * report on standard output.
 */
#include <QGuiApplication>
#include <iostream>

#include "app/command_line.h"
#include "driver/driver.h"

namespace korvel {
namespace {

int PlayCommands(int argc, char** argv) {
  const SessionOptions options = ParseCommandLine(argc, argv, /*takes_seed=*/true);
  PrepareQt();
  const QGuiApplication application(argc, argv);
  Driver driver(options);
  // Quitting is tested first, so that no further command is waited for after it.
  for (std::string line; !Runtime::Get().HasQuit() && std::getline(std::cin, line);) {
    // endl flushes, so a reader on a pipe gets each answer at once.
    std::cout << ToJson(driver.Run(QString::fromStdString(line))).toStdString() << std::endl;
  }
  // Whoever feeds the commands learns why the answers stopped.
  if (Runtime::Get().HasQuit()) std::cerr << "korvel-play: the game quit\n";
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace korvel

int main(int argc, char** argv) {
  return korvel::RunGuarded("korvel-play", [&] { return korvel::PlayCommands(argc, argv); });
}
