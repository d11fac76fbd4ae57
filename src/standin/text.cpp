/*
 * Small helpers for text: digests and an HMAC through OpenSSL, random strings, and letter case and
 * length for UTF-8. Digests of either kind leave as hexadecimal through Hex, and RandomHex draws
 * from the same digits. A failure in OpenSSL throws, so no caller gets a half-made digest or a
 * predictable string.
 */
#include "standin/text.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace korvel::standin {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

std::string Hex(std::span<const unsigned char> bytes) {
  std::string hex;
  // The high half comes first: 175 is 10 * 16 + 15 and gives "af".
  for (unsigned char byte : bytes) hex += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
  return hex;
}

std::string Digest(const EVP_MD* method, std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (!EVP_Digest(text.data(), text.size(), digest, &size, method, nullptr)) {
    throw std::runtime_error("cannot compute a digest");
  }
  return Hex(std::span(digest, size));
}

}  // namespace

std::string HmacSha256(std::string_view key, std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
            reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &size)) {
    throw std::runtime_error("cannot compute an HMAC");
  }
  return Hex(std::span(digest, size));
}

bool SameSecret(std::string_view a, std::string_view b) {
  // The sizes go first, since CRYPTO_memcmp reads a.size() bytes from both.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    // Bytes of a longer UTF-8 letter lie outside 'A' to 'Z', so such letters stay whole.
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lowered;
}

int LetterCount(std::string_view text) {
  // Counts the bytes that do not continue a letter, which look like 10xxxxxx: "1ب" has three bytes
  // and counts as 2. A combining mark counts as a letter of its own.
  return static_cast<int>(
      std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::string Md5(std::string_view text) { return Digest(EVP_md5(), text); }

std::string Sha256(std::string_view text) { return Digest(EVP_sha256(), text); }

std::string RandomText(int length, std::string_view alphabet) {
  std::string text(length, ' ');
  for (char& c : text) {
    std::uint32_t draw = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&draw), sizeof draw) != 1) {
      throw std::runtime_error("no source of random numbers");
    }
    // The alphabet must not be empty, and it is picked from by byte, so its letters have to be
    // ASCII.
    c = alphabet[draw % alphabet.size()];
  }
  return text;
}

// The length is in digits, four random bits each: 32 of them carry 128 bits.
std::string RandomHex(int length) { return RandomText(length, kHexDigits); }

}  // namespace korvel::standin
