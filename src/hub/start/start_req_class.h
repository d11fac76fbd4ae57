#pragma once

#include <QString>
#include <vector>

#include "core/messages/msg_class.h"
#include "core/profile/old_special_offer_class.h"
#include "core/profile/user_info_response_model.h"
#include "engine/data/record.h"
#include "rewards/ads/ads_info_class.h"

namespace korvel {

struct ExpireInfoClass {
  bool Force() const { return IsForce == 1; }

  int IsForce = 0;
  QString Definition;  // The text of the notice.
  KORVEL_RECORD(ExpireInfoClass, IsForce, Definition)
};

// The notice that a newer version is out.
struct ExpireMsgClass {
  bool exp = false;  // There is one.
  ExpireInfoClass inf;
  KORVEL_RECORD(ExpireMsgClass, exp, inf)
};

// The reply to the start request.
struct StartReqClass {
  ExpireMsgClass exp;
  int sv = 0;  // The store catalogue version required.
  std::vector<MsgClass> msg;
  UserInfoResponseModel ui;  // Its _id is empty when the server sends no account.
  double ts = 0;             // Tehran's wall clock, counted as if it were Unix time.
  double un = 0;             // Unix time.
  std::vector<OldSpecialOfferClass> so;
  double tehran_day_end = 0;  // In the seconds of ts.
  std::optional<AdsInfoClass> ads;
  QString r;    // The gift menu's promotion button.
  QString cmp;  // "1" while a campaign runs.
  int dof = 0;  // 1 switches the offer wall off.
  KORVEL_RECORD(StartReqClass, exp, sv, msg, ui, ts, un, so, tehran_day_end, ads, r, cmp, dof)
};

}  // namespace korvel
