#pragma once

#include <QString>
#include <optional>

#include "engine/data/record.h"
#include "rewards/ads/ads.h"

namespace korvel {

// The settings of one placement.
struct AdsStageOption {
  int st = 0;   // 1 switches it on.
  int cnt = 0;  // Videos allowed before it locks; for the billboard, the id of its message.
  int tf = 0;   // Seconds it stays locked.
  QString id;   // Coins for one video, as base64 of the decimal text.
  KORVEL_RECORD(AdsStageOption, st, cnt, tf, id)
};

struct AdsBillboardStageOption : AdsStageOption {
  double et = 0;  // Tehran timestamp at which the billboard's campaign ends.
  KORVEL_RECORD(AdsBillboardStageOption, st, cnt, tf, id, et)
};

struct VideoStageClass {
  AdsStageOption gm;        // Gift menu.
  AdsStageOption el;        // End of a level.
  AdsStageOption dr;        // Daily reward.
  AdsStageOption elc;       // End of a crossword.
  AdsStageOption on_exslt;  // Extra online slot.
  KORVEL_RECORD(VideoStageClass, gm, el, dr, elc, on_exslt)
};

struct NativeBannerStageClass {
  AdsStageOption ba;  // In a level.
  AdsStageOption mg;  // Magic box.
  AdsStageOption gm;  // Gift menu.
  AdsStageOption el;  // End of a level.
  AdsStageOption es;  // End of a season.
  AdsStageOption sh;  // Shop.
  AdsStageOption ma;  // Map.
  AdsBillboardStageOption bi;
  AdsStageOption elc;     // End of a crossword.
  AdsStageOption inlvlc;  // In a crossword.
  AdsStageOption cmnu;    // Crossword home.
  AdsStageOption on_mnu;  // This and the next six: the online screens.
  AdsStageOption on_ingme;
  AdsStageOption on_lb;
  AdsStageOption on_gemShop;
  AdsStageOption on_msgmnu;
  AdsStageOption on_fnishmnu;
  AdsStageOption on_usrmnu;
  AdsStageOption inlvldc;  // In a daily challenge step.
  AdsStageOption eldc;     // End of one.
  AdsStageOption ex;       // Exit dialog.
  int b = 0;               // 1 shows the partner button.
  KORVEL_RECORD(NativeBannerStageClass, ba, mg, gm, el, es, sh, ma, bi, elc, inlvlc, cmnu, on_mnu,
                on_ingme, on_lb, on_gemShop, on_msgmnu, on_fnishmnu, on_usrmnu, inlvldc, eldc, ex,
                b)
};

struct AdsStageClass {
  VideoStageClass vid;
  NativeBannerStageClass navbn;
  KORVEL_RECORD(AdsStageClass, vid, navbn)
};

struct AdsInfoClass {
  int adV = 0;  // 1 switches rewarded videos on.
  int adB = 0;  // Anything but 0 switches native ads on.
  AdsStageClass stg;
  int adVT = 0;      // Seconds to wait for a video; 0 keeps the built-in time.
  double adIBT = 0;  // Seconds between the first checks of the interval placements.
  KORVEL_RECORD(AdsInfoClass, adV, adB, stg, adVT, adIBT)
};

// The section as the game can use it, or why it cannot: a member of the wrong type.
struct ReadAds {
  std::optional<AdsInfoClass> info;
  QString failure;
};
ReadAds ReadAdsInfo(const Value& section);

}  // namespace korvel
