#pragma once

#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

struct AdsInfoClass;

// Native ads, of which only the partner button is built: no ad is ever requested.
class AdBannerManager : public Unique<AdBannerManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Once a run, with the configuration's ads. The partner button shows when it asks for it, even
  // with native ads off.
  void Init(const AdsInfoClass& ads_info, double tehran_timestamp);
  void ShowBillboard(const Action& on_close) { on_close(); }

  bool IsBillboardCheckPending = false;
  bool PartnerButtonShown = false;  // Until a configuration shows it.
  Event<> OnPartnerButtonChanged;
};

}  // namespace korvel
