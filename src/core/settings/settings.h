#pragma once

#include <QString>
#include <array>
#include <map>

#include "engine/data/record.h"

namespace korvel {

// What differs from one build of the game to the next. The defaults are in config/local.json.
struct Settings {
  static const Settings& Get();

  std::array<QString*, 6> Origins() {
    return {&AccountOrigin, &GameOrigin,  &CatalogueOrigin,
            &LegacyOrigin,  &OfferOrigin, &AdNetworkOrigin};
  }

  QString AccountOrigin;
  QString GameOrigin;
  QString CatalogueOrigin;
  QString LegacyOrigin;
  QString OfferOrigin;
  QString AdNetworkOrigin;
  std::map<QString, QString> AlternateOrigins;  // Where to go when an origin's certificate fails.

  // Keys, salts and passwords: never log these.
  QString ApplicationId;
  QString HashPlaceholder;
  QString SaltK;
  QString VIK;
  QString MusicName;        // Password of the campaign logs.
  QString MusicalName;      // Password of the crossword profile.
  QString ShowLoading;      // Salt of a backup's proof, and password of an enciphered backup.
  QString LocalMessage;     // Salt of the registration proof.
  QString DcLabel;          // What the daily challenge's script asks for as its access value.
  QString CrossyName;       // What the crossword's script asks for as its access value.
  QString MenuName;         // Salt of a campaign score's proof.
  QString CampLabel;        // What the campaign's order of the daily steps' script asks for.
  QString AdNetworkKey;     // The game's key with the ad network.
  QString StoreSigningKey;  // With which the store signs a paid order, for the game server.

  // How the desktop's stand-in for the phone's ad network answers: see AnswerOf in
  // platform/desktop/desktop_ad_network.h.
  QString AdNetworkAnswer;
  // Where the ad network serves each placement's videos.
  QString EndOfLevelVideoZone;
  QString GiftMenuVideoZone;
  QString DailyRewardVideoZone;
  QString EndOfCrossyLevelVideoZone;
  QString ExtraSlotOnlineVideoZone;

  // The stand-in's room service, in seconds: how long a room waits before a house player joins it
  // (0 for never), and how long a match may stand still before it ends.
  // A developer's scene to open once the game has started, or none: "CrossyTester".
  QString DeveloperScene;

  int HousePlayerDelay = 0;
  int MatchDeadline = 24 * 60 * 60;

  QString PartnerPageUrl;
  QString TermsOfServiceUrl;
  QString PrivacyPolicyUrl;

  // The game's page on each app store.
  QString MyketGamePageUrl;
  QString GooglePlayGamePageUrl;
  QString iOSGamePageUrl;

  QString SupportPhoneNumber;
  QString SupportEmailAddress;
  QString SupportBaleUrl;
  QString SupportEitaaUrl;
  QString SupportRubikaUrl;

  // Other apps: their web addresses, without a closing slash, and their package ids.
  QString StoreUrl;
  QString InstagramUrl;
  QString TelegramUrl;
  QString TelegramPackage;
  QString InstagramPackage;
  QString BazaarPackage;
  QString GooglePlayPackage;
  QString MyketPackage;

  KORVEL_RECORD(Settings, AccountOrigin, GameOrigin, CatalogueOrigin, LegacyOrigin, OfferOrigin,
                AdNetworkOrigin, AlternateOrigins, ApplicationId, HashPlaceholder, SaltK, VIK,
                MusicName, MusicalName, ShowLoading, LocalMessage, DcLabel, CrossyName, MenuName,
                CampLabel, AdNetworkKey, StoreSigningKey, AdNetworkAnswer, EndOfLevelVideoZone,
                GiftMenuVideoZone, DailyRewardVideoZone, EndOfCrossyLevelVideoZone,
                ExtraSlotOnlineVideoZone, DeveloperScene, HousePlayerDelay, MatchDeadline,
                PartnerPageUrl, TermsOfServiceUrl, PrivacyPolicyUrl, MyketGamePageUrl,
                GooglePlayGamePageUrl, iOSGamePageUrl, SupportPhoneNumber, SupportEmailAddress,
                SupportBaleUrl, SupportEitaaUrl, SupportRubikaUrl, StoreUrl, InstagramUrl,
                TelegramUrl, TelegramPackage, InstagramPackage, BazaarPackage, GooglePlayPackage,
                MyketPackage)
};

}  // namespace korvel
