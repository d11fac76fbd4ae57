#pragma once

#include <QString>
#include <optional>

#include "engine/core/event.h"
#include "engine/data/record.h"

namespace korvel {

// What the rest of the game may ask of the ads: rewarded videos and native ads.

// The ads section as the server sent it. It is read only when the configuration is applied, so
// that a section the game cannot use spoils nothing else of the reply.
struct RawAdsSection {
  void AppendMembers(Value::Object& members) const;
  bool ReadMembers(const Value& reply);

  std::optional<Value> ads;  // None when the reply has none.
};

// What the start reply holds for the ads, when it brings them.
struct AdsStartSection {
  RawAdsSection section;
  KORVEL_RECORD(AdsStartSection, section)
};

// Whether the daily wheel offers its second spin for a video: no when the section does not read.
bool DailyRewardVideoOn(const AdsStartSection& section);

// Sets the videos and the native ads up by the ads `section` of a reply, stamped `timestamp` in
// Tehran's time. Empty when it applied; otherwise why it could not, and what it set up before
// that stays.
QString ApplyAdsConfiguration(const Value& section, double timestamp);

// Whether the main menu shows the partner's button, as the configuration says, and a call for
// each change of it while `owner` lives.
bool PartnerButtonShown();
void OnPartnerButtonChange(QObject* owner, std::function<void()> changed);

// The billboard: whether its check still waits, and its showing, which `on_close` follows.
bool IsBillboardCheckPending();
void ShowBillboard(const Action& on_close);

}  // namespace korvel
