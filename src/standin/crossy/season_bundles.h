#pragma once

#include <optional>
#include <string>

namespace korvel::standin {

// The season character that the crossword's replies name, as a bundle of the crossword folder.
struct SeasonBundle {
  std::string name;
  std::string hash;  // The bundle's version: 32 hexadecimal digits.
  std::string crc;   // Decimal text of its CRC-32.
};

// The bundle of a crossword season (from 0), or nothing for the packaged default character.
std::optional<SeasonBundle> SeasonBundleOf(int season);

}  // namespace korvel::standin
