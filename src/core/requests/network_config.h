/*
 * Builds the addresses that requests go to by joining an origin from the settings with fixed
 * routes. The routes bring their own leading slash, so an origin must be given without a trailing
 * one. Addresses are put together on each call and not kept. One class covers the JSON servers,
 * the other the versioned scripts of the older server.
 */
#pragma once

#include <QString>

#include "core/settings/settings.h"

namespace korvel {

// The addresses of the JSON servers. Where one ends in a slash, callers append a route.
class NewNetworkConfig {
 public:
  static constexpr char IapRoute[] = "/myket/";
  static constexpr char UserServerRoute[] = "/users/app/v2/";
  static constexpr char OnlineGameRoute[] = "/game/";
  static constexpr char LeaderboardRoute[] = "/leaderboard/";
  static constexpr char SpecialOffer[] = "/spo/";
  // Ends in an open query, so the value must follow directly, as InitUrl does with 0.
  static constexpr char InitAPI[] = "app/init?vas=";

  static QString UserApiAddress() { return Settings::Get().AccountOrigin; }
  static QString GameApiAddress() { return Settings::Get().GameOrigin; }
  static QString IAPApiAddress() { return Settings::Get().CatalogueOrigin; }

  // Ends in a slash, as OnlineGameApiUrl does, so the token refresh can append the same relative
  // route to either.
  static QString ProfileUrl() { return UserApiAddress() + UserServerRoute; }
  static QString OnlineGameApiUrl() { return GameApiAddress() + OnlineGameRoute; }
  static QString LeaderboardApiUrl() { return UserApiAddress() + LeaderboardRoute; }
  static QString InitUrl() { return ProfileUrl() + InitAPI + '0'; }
  static QString PushUrl() { return UserApiAddress() + "/push/user/register"; }
  static QString IAPCacheUrl() { return IAPApiAddress() + IapRoute + "storeCache/"; }
  static QString SpecialOfferUrl() { return UserApiAddress() + SpecialOffer; }
  static QString CampaignUrl() { return UserApiAddress() + "/camp/api/"; }
  static QString CampaignLeaderboardUrl() { return UserApiAddress() + "/camp/lb/"; }
  static QString OfferWallUrl() { return Settings::Get().OfferOrigin + "/offer/user/"; }
};

// The addresses of the legacy web server.
class NetworkConfig {
 public:
  // Each version is a path segment of its own script, so changing one moves that address and
  // leaves the others alone.
  static constexpr int Message_ServiceVersion = 1;
  static constexpr int DailyChallange_ServiceVersion = 1;
  static constexpr int Crossy_ServiceVersion = 1;
  static constexpr char Provider[] = "/cafeBazaar";

  static QString ServerAddress() { return Settings::Get().LegacyOrigin + "/korvel/game/"; }

  static QString DailyChallangeUrl() { return Script(DailyChallange_ServiceVersion, "dcGame"); }
  static QString CrossyUrl() { return Script(Crossy_ServiceVersion, "crossy"); }
  static QString ClientConfigUrl() { return Script(Message_ServiceVersion, "clientConfig"); }
  static QString CrossyBundleUrl() { return ServerAddress() + "bundle/android/crossy/"; }

 private:
  // Version 1 and the name "crossy" give ServerAddress, then "1", then Provider, then
  // "/crossy.php". Provider has its own leading slash, so none is added after the version.
  static QString Script(int service_version, const char* name) {
    return ServerAddress() + QString::number(service_version) + Provider + '/' + name + ".php";
  }
};

}  // namespace korvel
