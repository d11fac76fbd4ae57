#pragma once

#include <QString>
#include <vector>

#include "core/profile/game_profile_class.h"
#include "core/profile/gift_log_class.h"
#include "core/profile/profile_parts.h"
#include "core/profile/user_info_response_model.h"
#include "engine/data/record.h"

namespace korvel {

inline constexpr int kStartingCoins = 280;

// The account on the legacy server.
struct OnlineProfileClass {
  bool IsRegister() const { return !UserId.isEmpty(); }

  QString UserId;
  QString InvitionCode;
  bool Invited = false;
  KORVEL_RECORD(OnlineProfileClass, UserId, InvitionCode, Invited)
};

struct MessageLogClass {
  std::vector<int> SeenMessageIds;
  KORVEL_RECORD(MessageLogClass, SeenMessageIds)
};

struct LevelAddressClass {
  bool operator==(const LevelAddressClass&) const = default;

  int SeasonId = 0;
  int LevelId = 0;
  KORVEL_RECORD(LevelAddressClass, SeasonId, LevelId)
};

struct RateLogClass {
  bool Rated = false;
  std::vector<LevelAddressClass> RateShowPromtLog;  // Levels whose start prompt was shown.
  KORVEL_RECORD(RateLogClass, Rated, RateShowPromtLog)
};

struct WalletClass {
  int Coin = kStartingCoins;  // Changed only through SoomlaAccess::SetCoin.
  std::vector<QString> UnreportedCoinTokens;
  std::vector<QString> GiftTokens;  // Those the server has accepted.
  KORVEL_RECORD(WalletClass, Coin, UnreportedCoinTokens, GiftTokens)
};

// All that is saved of a player. Change a part in place, then call its saver in ProfileHelper.
class Profile {
 public:
  Profile();

  OnlineProfileClass Online;
  UserInfoResponseModel NewOnline;
  GameProfileClass Game;
  MessageLogClass Message;
  GiftLogClass Gift;
  RateLogClass RateLog;
  WalletClass Wallet;
  QString ProfileVersion;  // The app version that wrote it last.
  FeatureParts Parts;      // The records that the features own, as the table of parts lists them.
  KORVEL_RECORD(Profile, Online, NewOnline, Game, Message, Gift, RateLog, Wallet, ProfileVersion,
                Parts)

  // A feature's part. Save it with ProfileHelper::SavePart<T>().
  template <Record T>
  T& Part() {
    return Parts.Get<T>();
  }
  template <Record T>
  const T& Part() const {
    return Parts.Get<T>();
  }
};

// The run's profile: a new player's until one is loaded or assigned. Its address never changes.
Profile& CurrentProfile();

// Null until CurrentProfile() is first called. For diagnostics, which may come earlier.
const Profile* FindCurrentProfile();

}  // namespace korvel
