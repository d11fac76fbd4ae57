/*
 * Carries the ads section through the start reply as a raw value and turns it into typed settings
 * only on request, so a member of the wrong type fails ReadAdsInfo and not the reply.
 */
#include "rewards/ads/ads_info_class.h"

namespace korvel {

void RawAdsSection::AppendMembers(Value::Object& members) const {
  if (ads) members.emplace_back("ads", *ads);
}

bool RawAdsSection::ReadMembers(const Value& reply) {
  const Value* found = reply.Find(u"ads");
  // A null member counts as missing, and either one clears a section read earlier.
  ads = found && !found->IsNull() ? std::optional(*found) : std::nullopt;
  return true;
}

ReadAds ReadAdsInfo(const Value& section) {
  AdsInfoClass info;
  if (!FromValue(section, info))
    return {.failure = "the ads section has a member of the wrong type"};
  return {.info = std::move(info)};
}

bool DailyRewardVideoOn(const AdsStartSection& section) {
  if (!section.section.ads) return false;
  const std::optional<AdsInfoClass> info = ReadAdsInfo(*section.section.ads).info;
  return info && info->adV == 1 && info->stg.vid.dr.st == 1;
}

}  // namespace korvel
