#include "standin/ads/ads_section.h"

#include <openssl/evp.h>

namespace korvel::standin {
namespace {

// The numbers to tune. A video placement: whether it is on, how many videos it offers before it
// locks, for how many seconds it then stays locked (also the idle time after which its count
// starts again), and what one video pays.
struct VideoPlacement {
  bool on;
  int videos_before_lock;
  int lock_seconds;
  int coins;  // 0 for a placement that pays with something else.
};

constexpr int kHour = 60 * 60;

constexpr VideoPlacement kEndOfLevel{true, 5, 2 * kHour, 20};
constexpr VideoPlacement kGiftMenu{true, 3, kHour, 30};
constexpr VideoPlacement kDailyReward{true, 1, 0, 0};  // The wheel's second spin.
constexpr VideoPlacement kEndOfCrossword{true, 5, 2 * kHour, 25};
constexpr VideoPlacement kExtraOnlineSlot{true, 3, kHour, 0};

constexpr bool kVideosOn = true;
constexpr bool kNativeAdsOn = false;  // The game has no native ads yet.
constexpr int kVideoRequestSeconds = 6;
constexpr double kIntervalAdSpacingSeconds = 5;
constexpr bool kPartnerButtonShown = false;

std::string Base64(const std::string& text) {
  std::string encoded(4 * ((text.size() + 2) / 3), '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                  reinterpret_cast<const unsigned char*>(text.data()),
                  static_cast<int>(text.size()));
  return encoded;
}

Json Option(const VideoPlacement& placement) {
  Json option = {{"st", placement.on ? 1 : 0},
                 {"cnt", placement.videos_before_lock},
                 {"tf", placement.lock_seconds}};
  option["id"] = placement.coins > 0 ? Base64(std::to_string(placement.coins)) : "";
  return option;
}

Json Off() { return {{"st", 0}, {"cnt", 0}, {"tf", 0}, {"id", ""}}; }

}  // namespace

Json AdsSection() {
  Json native = Json::object();
  for (const char* name : {"ba", "mg", "gm", "el", "es", "sh", "ma"}) native[name] = Off();
  native["bi"] = Off();
  native["bi"]["et"] = 0;
  for (const char* name : {"elc", "inlvlc", "cmnu", "on_mnu", "on_ingme", "on_lb", "on_gemShop",
                           "on_msgmnu", "on_fnishmnu", "on_usrmnu", "inlvldc", "eldc", "ex"}) {
    native[name] = Off();
  }
  native["b"] = kPartnerButtonShown ? 1 : 0;
  return {{"adV", kVideosOn ? 1 : 0},
          {"adB", kNativeAdsOn ? 1 : 0},
          {"stg",
           {{"vid",
             {{"gm", Option(kGiftMenu)},
              {"el", Option(kEndOfLevel)},
              {"dr", Option(kDailyReward)},
              {"elc", Option(kEndOfCrossword)},
              {"on_exslt", Option(kExtraOnlineSlot)}}},
            {"navbn", native}}},
          {"adVT", kVideoRequestSeconds},
          {"adIBT", kIntervalAdSpacingSeconds}};
}

}  // namespace korvel::standin
