/*
 * Decodes percent escapes and form text, and looks up names in the resulting pairs or in a
 * request's headers. ParseForm splits first and decodes each half afterwards, so an escaped '&' or
 * '=' stays part of its name or value. A single-value lookup gives the first match, or an empty
 * string without one.
 */
#include "standin/http/request.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "standin/text.h"

namespace korvel::standin {
namespace {

std::string FormDecoded(std::string text) {
  // Before the percent decoding, since an escaped plus, "%2B", must come out as a plus and not as
  // a space.
  std::ranges::replace(text, '+', ' ');
  return PercentDecoded(text);
}

}  // namespace

std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '%' && i + 2 < text.size()) {
      const char* digits = &text[i + 1];
      unsigned char escaped = 0;
      // Both digits must be consumed: "%41" becomes "A", while "%4G" stops after one digit and
      // stays as it is.
      if (std::from_chars(digits, digits + 2, escaped, 16).ptr == digits + 2) {
        byte = escaped;
        i += 2;
      }
    }
    decoded += static_cast<char>(byte);
  }
  return decoded;
}

Pairs ParseForm(std::string_view form) {
  Pairs pairs;
  std::istringstream parts{std::string(form)};
  for (std::string pair; std::getline(parts, pair, '&');) {
    if (pair.empty()) continue;
    const size_t equals = pair.find('=');
    pairs.emplace_back(FormDecoded(pair.substr(0, equals)),
                       equals == std::string::npos ? "" : FormDecoded(pair.substr(equals + 1)));
  }
  return pairs;
}

std::vector<std::string> ValuesOf(const Pairs& pairs, std::string_view name) {
  std::vector<std::string> values;
  for (const auto& [key, value] : pairs) {
    if (key == name) values.push_back(value);
  }
  return values;
}

std::string Request::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (Lowered(key) == Lowered(name)) return value;
  }
  return "";
}

std::string Request::Field(std::string_view name) const {
  const std::vector<std::string> values = ValuesOf(fields, name);
  return values.empty() ? "" : values.front();
}

}  // namespace korvel::standin
