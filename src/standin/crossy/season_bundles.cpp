#include "standin/crossy/season_bundles.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "standin/http/router.h"
#include "standin/text.h"

namespace korvel::standin {
namespace {

// The seasons that bring a character of their own, and its bundle.
const std::map<int, std::string>& SeasonCharacters() {
  static const std::map<int, std::string> characters = {{1, "plus_season_1"}, {2, "plus_season_2"}};
  return characters;
}

void AppendLittleEndian(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return bytes.str();
}

// Packed once, from the source folders of ours, in the order of their names.
const std::map<std::string, std::string>& Packed() {
  static const std::map<std::string, std::string> packed = [] {
    std::map<std::string, std::string> bundles;
    for (const auto& [season, name] : SeasonCharacters()) {
      std::map<std::string, std::string> files;
      for (const auto& entry : std::filesystem::directory_iterator(
               std::filesystem::path(KORVEL_CROSSY_BUNDLES) / name)) {
        if (entry.is_regular_file())
          files[entry.path().filename().string()] = ReadFile(entry.path());
      }
      bundles[name] = PackBundle({files.begin(), files.end()});
    }
    return bundles;
  }();
  return packed;
}

// What tests set in place of a season's own bundle.
struct Replacements {
  std::mutex mutex;
  std::map<int, BundleInfo> infos;
  std::map<std::string, std::string> bytes;  // By name.
};

Replacements& Replaced() {
  static Replacements replacements;
  return replacements;
}

}  // namespace

void SetSeasonBundle(int season, const BundleInfo& info, std::string bytes) {
  const std::lock_guard lock(Replaced().mutex);
  Replaced().infos[season] = info;
  Replaced().bytes[info.name] = std::move(bytes);
}

void ClearSeasonBundles() {
  const std::lock_guard lock(Replaced().mutex);
  Replaced().infos.clear();
  Replaced().bytes.clear();
}

std::string PackBundle(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string out = "KVBUNDLE";
  AppendLittleEndian(out, 1, 1);
  AppendLittleEndian(out, files.size(), 2);
  for (const auto& [name, bytes] : files) {
    AppendLittleEndian(out, name.size(), 2);
    out += name;
    AppendLittleEndian(out, bytes.size(), 4);
    out += bytes;
  }
  return out;
}

unsigned CrcOf(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFU;
  for (const char byte : bytes) {
    crc ^= std::uint8_t(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? 0xEDB88320U ^ (crc >> 1) : crc >> 1;
  }
  return crc ^ 0xFFFFFFFFU;
}

std::optional<std::string> PackedBundle(const std::string& name) {
  {
    const std::lock_guard lock(Replaced().mutex);
    if (const auto replaced = Replaced().bytes.find(name); replaced != Replaced().bytes.end()) {
      return replaced->second;
    }
  }
  const auto found = Packed().find(name);
  if (found == Packed().end()) return std::nullopt;
  return found->second;
}

std::optional<BundleInfo> SeasonBundle(int season) {
  {
    const std::lock_guard lock(Replaced().mutex);
    if (const auto replaced = Replaced().infos.find(season); replaced != Replaced().infos.end()) {
      return replaced->second;
    }
  }
  const auto character = SeasonCharacters().find(season);
  if (character == SeasonCharacters().end()) return std::nullopt;
  const std::string& bytes = Packed().at(character->second);
  return BundleInfo{character->second, Md5(bytes), std::to_string(CrcOf(bytes))};
}

SeasonBundleServer::SeasonBundleServer(Router& router) {
  (void)Packed();  // At start, so that a missing folder shows at once.
  router.Open("GET", "/korvel/game/bundle/android/crossy/*", [](const Request& request) {
    const std::optional<std::string> bundle = PackedBundle(PathArgument(request));
    if (!bundle) return Reply{kNotFound};
    return Reply{kOk, *bundle, {{"Content-Type", "application/octet-stream"}}};
  });
}

}  // namespace korvel::standin
