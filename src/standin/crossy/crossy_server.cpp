/*
 * Answers the crossword script's requests: Answer checks the access value, level and order, Result
 * picks the design, and Encipher turns its JSON into base64 text. The constructor derives the key
 * once, and requests only read the members after that. Requests it turns down get a normal reply
 * with "Status" false and the reason in "Error".
 */
#include "standin/crossy/crossy_server.h"

#include <openssl/evp.h>

#include <charconv>
#include <stdexcept>

#include "standin/crossy/season_bundles.h"

namespace korvel::standin {

const Json& CrossyServer::Designs() {
  // Parsed on first use and kept until the program ends, so pointers to single designs stay valid.
  static const Json designs = Json::parse(
#include "standin/crossy/crossy_designs.inc"
  );
  return designs;
}

namespace {

constexpr char kScript[] = "/korvel/game/1/cafeBazaar/crossy.php";
constexpr int kIterations = 1000;
constexpr int kBlock = 16;
// Levels in each of the first seasons; every later season has the last count.
constexpr int kSeasonLevels[] = {5, 10, 10, 15, 20};

// The whole text must be a number that fits an int: "12" gives 12, while "", "12a" and "+5" give
// nothing.
std::optional<int> Whole(const std::string& text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

Reply Refused(const std::string& why) {
  return JsonReply({{"Status", false}, {"Result", nullptr}, {"Error", why}});
}

std::string Base64(const std::string& bytes) {
  // Four characters for every three bytes begun, and one for the terminator that EVP_EncodeBlock
  // writes: 16 bytes need 25, and the resize below leaves 24.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                     reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<int>(bytes.size()));
  text.resize(length);
  return text;
}

const Json* DesignWithId(int id) {
  for (const Json& design : CrossyServer::Designs()) {
    if (design["Id"] == id) return &design;
  }
  return nullptr;
}

}  // namespace

CrossyServer::CrossyServer(Router& router, const Options& options)
    : access_value_(options.crossy_name), iv_(options.cipher_iv) {
  // The derivation writes straight into this buffer, so it must have its full size first.
  key_.resize(kBlock);
  if (!PKCS5_PBKDF2_HMAC_SHA1(options.crossy_password.data(),
                              static_cast<int>(options.crossy_password.size()),
                              reinterpret_cast<const unsigned char*>(options.cipher_salt.data()),
                              static_cast<int>(options.cipher_salt.size()), kIterations, kBlock,
                              reinterpret_cast<unsigned char*>(key_.data()))) {
    throw std::runtime_error("cannot derive the crossword's key");
  }
  // The legacy scripts know no application header: the access value is their check.
  router.Open("POST", kScript, [this](const Request& request) { return Answer(request); });
}

int CrossyServer::SeasonOfLevel(int level_number) {
  int season = 0;
  int last = 0;
  for (;; ++season) {
    // The running totals are 5, 15, 25, 40, 60 and then 20 more each time: level 5 is in season 0,
    // level 6 in season 1 and level 61 in season 5.
    last += kSeasonLevels[std::min<size_t>(season, std::size(kSeasonLevels) - 1)];
    if (level_number <= last) return season;
  }
}

// AES-128-CBC, zero padding, as the game's own cipher.
std::string CrossyServer::Encipher(const std::string& text) const {
  // OpenSSL reads a full block from the pointer without knowing the string's length.
  if (iv_.size() != kBlock) throw std::runtime_error("the crossword's vector is not one block");
  std::string plain = text;
  // Rounds up to whole blocks: 17 bytes become 32, and 32 stay 32 with no block added.
  plain.resize((plain.size() + kBlock - 1) / kBlock * kBlock, '\0');
  std::string cipher(plain.size() + kBlock, '\0');
  int written = 0;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  const auto bytes = [](const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
  };
  if (!context ||
      !EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, bytes(key_), bytes(iv_)) ||
      !EVP_CIPHER_CTX_set_padding(context.get(), 0) ||
      !EVP_EncryptUpdate(context.get(), reinterpret_cast<unsigned char*>(cipher.data()), &written,
                         bytes(plain), static_cast<int>(plain.size()))) {
    throw std::runtime_error("cannot encipher a crossword design");
  }
  cipher.resize(written);
  return Base64(cipher);
}

Reply CrossyServer::Answer(const Request& request) const {
  // Both orders ask for the access value: the developers' one serves the same designs.
  if (access_value_.empty() || request.Field("auth") != access_value_) {
    return Refused("access refused");
  }
  const std::optional<int> level = Whole(request.Field("lvlNm"));
  // Result uses the level minus one as an index, so 0 and below must stop here.
  if (!level || *level < 1) return Refused("no level number");
  const std::string order = request.Field("order");
  if (order == "gt") {
    const std::string design_field = request.Field("dId");
    std::optional<int> design_id;
    // An empty id means a choice by level; one that is no number is refused.
    if (!design_field.empty()) {
      design_id = Whole(design_field);
      if (!design_id) return Refused("no design id");
    }
    return JsonReply({{"Status", true}, {"Result", Result(*level, design_id)}, {"Error", ""}});
  }
  if (order == "getCustom1") {
    if (Whole(request.Field("designListNum")) != kDesignList) {
      return JsonReply({{"Status", true}, {"Result", {{"Ds", ""}, {"E", false}}}, {"Error", ""}});
    }
    return JsonReply({{"Status", true}, {"Result", Result(*level, {})}, {"Error", ""}});
  }
  return Refused("unknown order");
}

Json CrossyServer::Result(int level_number, std::optional<int> design_id) const {
  const Json& designs = Designs();
  // A known id wins over the level, and an unknown one falls back to it. A level past the last
  // design gets an empty "Ds" with "E" true.
  const Json* design = design_id ? DesignWithId(*design_id) : nullptr;
  if (!design && level_number <= std::ssize(designs)) design = &designs[level_number - 1];
  if (!design) return {{"Ds", ""}, {"E", true}};

  Json result = Json::object();
  if (const std::optional<BundleInfo> bundle = SeasonBundle(SeasonOfLevel(level_number))) {
    result["BI"] = {{"BundleName", bundle->name}, {"Hash", bundle->hash}, {"Crc", bundle->crc}};
  }
  result["Ds"] = Encipher(design->dump());
  result["E"] = false;
  return result;
}

}  // namespace korvel::standin
