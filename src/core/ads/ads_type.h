#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

namespace korvel {

// In QML: AdsType.EndOfLevel.
namespace ads_type {
Q_NAMESPACE
QML_NAMED_ELEMENT(AdsType)

// The places that can carry an ad. Servers and analytics know them by these numbers and names.
enum class AdsTypeEnum {
  EndOfLevel = 0,
  GiftMenu = 1,
  DailyReward = 2,  // The daily wheel's second spin.
  InLevel = 3,
  EndOfSeason = 4,
  Shop = 5,
  MagicBox = 6,
  MapMenu = 7,
  Billboard = 8,
  None = 9,
  EndOfCrossyLevel = 10,
  InLevelCrossy = 11,
  CrossyMainMenu = 12,
  ExtraSlotOnline = 13,
  Online_GemShop = 14,
  Online_LeaderBoard = 15,
  Online_MessageMenu = 16,
  Online_FinishMenu = 17,
  Online_InRound = 18,
  Online_MainMenu = 19,
  Online_UserInfoMenu = 20,
  InLevelDC = 21,
  EndOfDCLevel = 22,
  ExitMenu = 23,
};
Q_ENUM_NS(AdsTypeEnum)

}  // namespace ads_type

using ads_type::AdsTypeEnum;

// Its member's name, as the analytics events give it.
QString AdsTypeName(AdsTypeEnum type);

// What went wrong with a rewarded video, as its button tells the player.
enum class VideoAdsErrorTypeEnum { None = 0, NotSeenFull = 1, NoInternet = 2, NoAds = 3 };

}  // namespace korvel
