#pragma once

#include <optional>
#include <string>

#include "standin/http/router.h"

namespace korvel::standin {

// The crossword's script: the design of a level number, enciphered as the game deciphers it, with
// the season character's bundle. A design asked for by its id comes back the same, so that a level
// left half done finds its words where they were.
class CrossyServer {
 public:
  static constexpr int kDesignList = 1;  // The developers' order knows one list: the players'.

  CrossyServer(Router& router, const Options& options);

  // The designs, in level order, as JSON objects in the form that the game reads.
  static const Json& Designs();
  // The season (from 0) of a level number (from 1), by the game's season table.
  static int SeasonOfLevel(int level_number);
  // The design's JSON enciphered with the game's cipher and written as base64.
  std::string Encipher(const std::string& text) const;

 private:
  Reply Answer(const Request& request) const;
  Json Result(int level_number, std::optional<int> design_id) const;

  std::string access_value_;
  std::string key_;  // Derived once from the password and the salt.
  std::string iv_;
};

}  // namespace korvel::standin
