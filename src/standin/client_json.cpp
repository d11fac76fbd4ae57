/*
 * Counts open brackets in one pass, ignoring those inside strings, and parses the text only if the
 * limit holds.
 */
#include "standin/client_json.h"

namespace korvel::standin {

nlohmann::ordered_json ParseClientJson(std::string_view text, int deepest) {
  int depth = 0;
  bool in_text = false;
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (in_text) {
      if (c == '\\') {
        ++at;  // Whatever is escaped, even a quote.
      } else if (c == '"') {
        in_text = false;
      }
    } else if (c == '"') {
      in_text = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest)
        return nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    } else if (c == ']' || c == '}') {
      // Stray closers may take the depth below zero; the parser then rejects the text.
      --depth;
    }
  }
  return nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace korvel::standin
