#pragma once

#include <string>
#include <string_view>

namespace korvel::standin {

// Changes ASCII letters only.
std::string Lowered(std::string_view text);

// Letters, not bytes, of UTF-8 text.
int LetterCount(std::string_view text);

// Digests are lower-case hexadecimal.
std::string Md5(std::string_view text);
std::string Sha256(std::string_view text);
std::string HmacSha256(std::string_view key, std::string_view text);
// In a time that tells nothing of where they differ.
bool SameSecret(std::string_view a, std::string_view b);

// Both are fit for secrets.
std::string RandomText(int length, std::string_view alphabet);
std::string RandomHex(int length);

}  // namespace korvel::standin
