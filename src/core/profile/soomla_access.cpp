/*
 * Changes the coins, points and level in the current profile and saves each through ProfileHelper.
 * Coins are read back from the store before a change, whereas points and level build on the value
 * in memory.
 */
#include "core/profile/soomla_access.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/storage_manager.h"
#include "engine/core/runtime.h"
#include "platform/platform.h"

namespace korvel {
namespace {

struct WalletEvents {
  Event<int, int> coin_value_change;
};

int SaturatingAdd(int total, std::int64_t change) {
  using Limits = std::numeric_limits<int>;
  // The sum is 64 bits wide, so 2147483647 + 1 is clamped to 2147483647 and does not overflow.
  return static_cast<int>(std::clamp<std::int64_t>(total + change, Limits::min(), Limits::max()));
}

}  // namespace

void SoomlaAccess::SetCoin(int value, bool update_label, bool add) {
  RefreshUserProfile();
  int& coin = CurrentProfile().Wallet.Coin;
  // Widened before the minus sign, since the lowest int has no positive counterpart. Taking 300
  // from 280 gives -20, stored as 0.
  coin = add ? SaturatingAdd(coin, value) : std::max(0, SaturatingAdd(coin, -std::int64_t{value}));
  ProfileHelper::SaveCoin();
  // The amount is passed as given, without a sign for taking: that same case raises (300, 0).
  if (update_label) OnCoinValueChange().Raise(value, coin);
}

Event<int, int>& SoomlaAccess::OnCoinValueChange() {
  return Runtime::State<WalletEvents>().coin_value_change;
}

void SoomlaAccess::RefreshUserProfile() {
  CurrentProfile().Wallet.Coin =
      StorageManager::DecodeInt(StorageManager::EnCoin).value_or(kStartingCoins);
}

void SoomlaAccess::SetPoint(int value) {
  int& point = CurrentProfile().Game.Point;
  point = SaturatingAdd(point, value);
  ProfileHelper::SavePoint();
}

void SoomlaAccess::SetLevel(int value) {
  int& level = CurrentProfile().Game.Level;
  level = SaturatingAdd(level, value);
  ProfileHelper::SaveLevel();
}

QString SoomlaAccess::GetUserInfo() {
  QString info;
  // CurrentProfile() here could create a profile as a side effect.
  if (const Profile* profile = FindCurrentProfile()) {
    if (profile->NewOnline.IsRegister()) info += "uId: " + profile->NewOnline._id + " | ";
    if (!profile->ProfileVersion.isEmpty()) info += "pVer: " + profile->ProfileVersion + " | ";
  }
  const Device& device = *Platform::Get().device;
  return info + device.UniqueIdentifier() + " | " + device.Model() + " | ";
}

}  // namespace korvel
