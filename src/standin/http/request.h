#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/standin.h"

namespace korvel::standin {

// Malformed escapes are kept as they stand.
std::string PercentDecoded(std::string_view text);

// A form body or a query, in order and with its duplicates.
Pairs ParseForm(std::string_view form);

std::vector<std::string> ValuesOf(const Pairs& pairs, std::string_view name);

}  // namespace korvel::standin
