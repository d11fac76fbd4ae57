#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvel::standin {

class Router;

// A season's character, as a crossword reply names it.
struct BundleInfo {
  std::string name;
  std::string hash;  // The bundle's version: 32 hexadecimal digits.
  std::string crc;   // Decimal text of its CRC-32.
};

// Nothing for a season whose character is the game's own.
std::optional<BundleInfo> SeasonBundle(int season);

// For tests: until cleared, SeasonBundle(season) names `info`, and the route serves `bytes` under
// its name, whatever they hold and whether or not they match it.
void SetSeasonBundle(int season, const BundleInfo& info, std::string bytes);
void ClearSeasonBundles();

// Packed whole, by bundle name; nothing for a name that is not ours.
std::optional<std::string> PackedBundle(const std::string& name);

// Writes files into one bundle of the game's form: "KVBUNDLE", version 1, a count, and each file's
// name and bytes. Names must be plain and each once; the bundle's reader refuses anything else.
std::string PackBundle(const std::vector<std::pair<std::string, std::string>>& files);
// The CRC-32 of zip and PNG.
unsigned CrcOf(const std::string& bytes);

// GET <legacy base>/bundle/android/crossy/<name>: the packed bundles.
struct SeasonBundleServer {
  explicit SeasonBundleServer(Router& router);
};

}  // namespace korvel::standin
