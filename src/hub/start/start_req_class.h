#pragma once

#include <QString>
#include <vector>

#include "core/messages/msg_class.h"
#include "core/profile/user_info_response_model.h"
#include "engine/data/part_set.h"
#include "engine/data/record.h"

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

// The start reply's sections that the features own, listed in start_sections.cpp.
struct StartSectionKinds {
  static const std::vector<PartKind>& Kinds();
};
using StartSections = PartSet<StartSectionKinds>;

// The reply to the start request. Its members that a feature reads are that feature's section.
struct StartReqClass {
  template <Record T>
  T& Section() {
    return Sections.Get<T>();
  }
  template <Record T>
  const T& Section() const {
    return Sections.Get<T>();
  }

  ExpireMsgClass exp;
  int sv = 0;  // The store catalogue version required.
  std::vector<MsgClass> msg;
  UserInfoResponseModel ui;  // Its _id is empty when the server sends no account.
  double ts = 0;             // Tehran's wall clock, counted as if it were Unix time.
  double un = 0;             // Unix time.
  StartSections Sections;
  KORVEL_RECORD(StartReqClass, exp, sv, msg, ui, ts, un, Sections)
};

}  // namespace korvel
