#include "standin/crossy/season_bundles.h"

#include <array>
#include <string_view>

namespace korvel::standin {
namespace {

// By season; an empty name keeps the default character. Seasons past the table keep the last.
constexpr std::array<std::string_view, 1> kSeasonBundleNames = {""};

// The version and check value of a bundle that the stand-in serves; empty while it serves none.
SeasonBundle WithVersion(std::string name) { return {.name = std::move(name)}; }

}  // namespace

std::optional<SeasonBundle> SeasonBundleOf(int season) {
  const size_t row = std::min<size_t>(std::max(season, 0), kSeasonBundleNames.size() - 1);
  if (kSeasonBundleNames[row].empty()) return std::nullopt;
  return WithVersion(std::string(kSeasonBundleNames[row]));
}

}  // namespace korvel::standin
