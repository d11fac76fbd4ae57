#include <signal.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "standin/standin.h"

namespace korvel::standin {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr char kUsage[] =
    "usage: korvel-standin [--data-dir DIR] [--port N] [--rooms-port N] [--settings FILE]";

Json ReadSettings(const fs::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  // Without exceptions, broken JSON gives a discarded value, which the object check below turns
  // into an error that names the file.
  Json settings = Json::parse(stream, nullptr, /*allow_exceptions=*/false);
  if (!settings.is_object()) throw std::runtime_error(file.string() + " is not a JSON object");
  return settings;
}

std::string TextSetting(const Json& settings, const std::string& key) {
  const auto value = settings.find(key);
  if (value == settings.end() || !value->is_string()) {
    throw std::runtime_error("the setting " + key + " must be a text");
  }
  return *value;
}

// Seconds, as a whole number that is not negative.
std::chrono::milliseconds SecondsSetting(const Json& settings, const std::string& key) {
  const auto value = settings.find(key);
  // The type is tested before the value is read. 0 is accepted, while 5.0 is refused, because the
  // parser stores it as a floating-point number.
  if (value == settings.end() || !value->is_number_integer() || value->get<std::int64_t>() < 0) {
    throw std::runtime_error("the setting " + key + " must be a whole number of seconds");
  }
  return std::chrono::seconds(value->get<std::int64_t>());
}

int ParsePort(const std::string& text) {
  std::uint16_t port = 0;
  const char* end = text.data() + text.size();
  // Comparing both the end and the error code refuses "80x", which stops early, "70000", which
  // does not fit 16 bits, and an empty text.
  if (std::from_chars(text.data(), end, port) != std::from_chars_result{end, std::errc()}) {
    throw std::runtime_error("not a port: " + text);
  }
  return port;
}

fs::path DefaultDataDir() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // A variable that is set but empty counts as unset.
  if (data_home && *data_home) return fs::path(data_home) / "korvel-standin";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/korvel-standin";
}

Options ParseOptions(const std::vector<std::string>& arguments) {
  // The link leads to the running executable, so the default settings are found whatever the
  // working directory is.
  const fs::path program_dir = fs::read_symlink("/proc/self/exe").parent_path();
  Json settings = ReadSettings(program_dir / "../config/local.json");
  Options options{.data_dir = DefaultDataDir()};

  // Each flag takes exactly one value, so an odd count means that one of them is missing, and
  // arguments[i + 1] below stays in range.
  if (arguments.size() % 2 != 0) throw std::runtime_error(kUsage);
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& name = arguments[i];
    const std::string& value = arguments[i + 1];
    if (name == "--data-dir") {
      options.data_dir = value;
    } else if (name == "--port") {
      options.port = ParsePort(value);
    } else if (name == "--rooms-port") {
      options.rooms_port = ParsePort(value);
    } else if (name == "--settings") {
      // Merges over what was read so far: a top-level key in this file replaces the earlier value
      // whole, and the other keys stay. A partial file is therefore enough.
      settings.update(ReadSettings(value));
    } else {
      throw std::runtime_error(kUsage);
    }
  }

  // Read only after the loop, so that a settings file counts wherever its flag stands. There are
  // no defaults here: a missing key throws.
  options.application_id = TextSetting(settings, "ApplicationId");
  options.hash_placeholder = TextSetting(settings, "HashPlaceholder");
  options.proof_salt = TextSetting(settings, "LocalMessage");
  options.backup_salt = TextSetting(settings, "ShowLoading");
  options.dc_label = TextSetting(settings, "DcLabel");
  options.crossy_name = TextSetting(settings, "CrossyName");
  options.camp_salt = TextSetting(settings, "MenuName");
  options.camp_label = TextSetting(settings, "CampLabel");
  options.crossy_password = TextSetting(settings, "MusicalName");
  options.cipher_salt = TextSetting(settings, "SaltK");
  options.cipher_iv = TextSetting(settings, "VIK");
  options.ad_network_key = TextSetting(settings, "AdNetworkKey");
  options.store_signing_key = TextSetting(settings, "StoreSigningKey");
  options.house_player_delay = SecondsSetting(settings, "HousePlayerDelay");
  options.match_deadline = SecondsSetting(settings, "MatchDeadline");
  return options;
}

void ServeUntilInterrupted(const Options& options) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);  // First, so that every thread inherits it.

  const StandIn standin(options);
  // std::endl flushes, so a parent process that reads the addresses through a pipe gets them
  // before the wait begins.
  std::cout << standin.Origin() << "\nrooms " << standin.RoomServiceAddress() << std::endl;
  int received = 0;
  sigwait(&signals, &received);
}

}  // namespace
}  // namespace korvel::standin

int main(int argc, char** argv) {
  using namespace korvel::standin;
  try {
    ServeUntilInterrupted(ParseOptions({argv + 1, argv + argc}));
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << "korvel-standin: " << failure.what() << '\n';
    return 1;
  }
}
