/*
 * Checks that coin, point and level changes through SoomlaAccess are applied and saved, and who
 * hears of them. It also covers the user info line and the way SafeInt is written. Balances start
 * from 280 when nothing readable is stored.
 */
#include <climits>
#include <set>

#include "core/profile/profile.h"
#include "core/profile/safe_int.h"
#include "core/profile/soomla_access.h"
#include "core/profile/storage_manager.h"
#include "platform/platform.h"
#include "support/runtime_test.h"

namespace korvel {
namespace {

using WalletTest = RuntimeTest;

TEST_F(WalletTest, AChangeStartsFromTheSavedBalanceAndStaysInRange) {
  // The 500 in memory is ignored: with nothing or damage saved, 280 + 10 = 290. Subtracting 45
  // from 30 stops at 0, yet adding -45 gives -15. Sums beyond the int range stop at INT_MAX, also
  // for 5 - INT_MIN.
  const struct {
    const char* saved;
    int value;
    bool add;
    int balance;
  } cases[] = {
      {nullptr, 10, true, 290},
      {"100", 45, false, 55},
      {"30", 45, false, 0},
      {"30", -45, true, -15},
      {"2147483640", 45, true, INT_MAX},
      {"5", INT_MIN, false, INT_MAX},
      {"damaged", 10, true, 290},
  };
  for (const auto& [saved, value, add, balance] : cases) {
    // The row without a saved balance has to come first, since nothing removes "co" between rows.
    if (saved) StorageManager::Encode("co", saved);
    CurrentProfile().Wallet.Coin = 500;
    SoomlaAccess::SetCoin(value, false, add);
    EXPECT_EQ(CurrentProfile().Wallet.Coin, balance);
    EXPECT_EQ(StorageManager::DecodeInt("co"), balance);
  }
}

TEST_F(WalletTest, TheCounterHearsOnlyWhenAsked) {
  QObject counter;
  std::vector<std::pair<int, int>> heard;
  SoomlaAccess::OnCoinValueChange().Add(
      &counter, [&](int value, int balance) { heard.emplace_back(value, balance); });
  SoomlaAccess::SetCoin(20, false, true);
  SoomlaAccess::SetCoin(45, true, false);
  // The silent change still counts: 280 + 20 = 300, then 300 - 45 = 255. The listener gets the
  // amount without a sign, and the new balance.
  EXPECT_THAT(heard, testing::ElementsAre(std::pair(45, 255)));
}

TEST_F(WalletTest, PointsAndLevelsAddUpAndAreSaved) {
  // Despite its name the call adds: 30 + 12 = 42.
  SoomlaAccess::SetPoint(30);
  SoomlaAccess::SetPoint(12);
  SoomlaAccess::SetLevel(1);
  EXPECT_EQ(StorageManager::DecodeInt("po"), 42);
  EXPECT_EQ(StorageManager::DecodeInt("lv"), 1);
}

TEST_F(WalletTest, UserInfoNamesTheAccountOnlyOnceItIsRegistered) {
  const Device& device = *Platform::Get().device;
  const QString phone = device.UniqueIdentifier() + " | " + device.Model() + " | ";
  EXPECT_EQ(SoomlaAccess::GetUserInfo(), phone);
  CurrentProfile().NewOnline._id = "u1";
  EXPECT_EQ(SoomlaAccess::GetUserInfo(), "pVer: 6.0 | " + phone);
  // An id alone brings in only the version; uId appears once there is a token too.
  CurrentProfile().NewOnline.token = "s3cret";
  EXPECT_EQ(SoomlaAccess::GetUserInfo(), "uId: u1 | pVer: 6.0 | " + phone);
}

TEST_F(WalletTest, ASafeIntKeepsItsNumberUnderChangingOffsets) {
  for (const int number : {7, INT_MAX, INT_MIN}) {
    std::set<QString> saved_forms;
    for (int i = 0; i < 20; ++i) saved_forms.insert(ToJson(SafeInt(number)));
    // Offsets may repeat by chance, so this asks for more than 10 distinct forms out of 20, not
    // for 20.
    EXPECT_GT(saved_forms.size(), 10u);
    for (const QString& json : saved_forms)
      EXPECT_EQ(FromJson<SafeInt>(json).value().ToString(), QString::number(number));
  }
}

}  // namespace
}  // namespace korvel
