/*
 * Answers a request for a rewarded video with a new random id, once the key and then the shape of
 * the zone have passed. It stores nothing about the videos it hands out.
 */
#include "standin/ads/ad_server.h"

#include <openssl/crypto.h>

#include <regex>

#include "standin/text.h"

namespace korvel::standin {
namespace {

constexpr char kRoute[] = "/ads/rewarded";
constexpr size_t kMaxBody = 1024;
constexpr int kAdIdLength = 32;

bool IsZoneId(const std::string& zone) {
  static const std::regex kZone("[0-9a-f]{24}");
  // regex_match wants the whole text to fit, so a longer zone or one with capitals is refused.
  return std::regex_match(zone, kZone);
}

// In the same time whatever the key sent, so that the time tells nothing of the right one.
bool SameKey(const std::string& sent, const std::string& key) {
  // With no key configured every request is refused. The sizes must be equal before the
  // comparison, which reads key.size() bytes from both.
  return !key.empty() && sent.size() == key.size() &&
         CRYPTO_memcmp(sent.data(), key.data(), key.size()) == 0;
}

}  // namespace

AdServer::AdServer(Router& router, std::string key) : key_(std::move(key)) {
  router.Open("POST", kRoute, std::bind_front(&AdServer::FillRewarded, this));
  router.LimitBody(kRoute, kMaxBody);
}

Reply AdServer::FillRewarded(const Request& request) const {
  if (!SameKey(request.Field("key"), key_)) throw Refusal{kUnauthorized, "unknown key"};
  if (!IsZoneId(request.Field("zone"))) throw Refusal{kBadRequest, "no such zone"};
  return JsonReply({{"ad_id", RandomHex(kAdIdLength)}, {"title", "باغ کلمات، کورول"}});
}

}  // namespace korvel::standin
