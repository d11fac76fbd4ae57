#pragma once

#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

struct AdsInfoClass;

// Native ads. Not built yet: none is ever requested.
class AdBannerManager : public Unique<AdBannerManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Init(const AdsInfoClass& /*ads_info*/, double /*tehran_timestamp*/) {}
  void ShowBillboard(const Action& on_close) { on_close(); }

  bool IsBillboardCheckPending = false;
};

}  // namespace korvel
