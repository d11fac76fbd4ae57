#include "standin/text.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace korvel::standin {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

std::string Digest(const EVP_MD* method, std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (!EVP_Digest(text.data(), text.size(), digest, &size, method, nullptr)) {
    throw std::runtime_error("cannot compute a digest");
  }
  std::string hex;
  for (unsigned char byte : std::span(digest, size)) {
    hex += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
  }
  return hex;
}

}  // namespace

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lowered;
}

int LetterCount(std::string_view text) {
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
    c = alphabet[draw % alphabet.size()];
  }
  return text;
}

std::string RandomHex(int length) { return RandomText(length, kHexDigits); }

}  // namespace korvel::standin
