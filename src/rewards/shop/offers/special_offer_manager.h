#pragma once

#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

struct NewSpecialOfferClass;

// The player's one special offer. Not built yet: no offer is ever kept or shown.
class SpecialOfferManager : public Unique<SpecialOfferManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr const char* kNewUserSpecialOfferKey = "0";

  void StartOfferService(double /*now_time*/) {}
  void AddOffer(double /*now_time*/, const NewSpecialOfferClass& /*offer*/, bool /*set_ex_time*/) {}
  void ShowSpecialOffer(const Action& on_close) { on_close(); }
};

}  // namespace korvel
