// The sections of the start reply that the features own: a new one is a row here, and nowhere
// else but where it is handed out.
#include "hub/start/start_req_class.h"
#include "modes/campaign/campaign.h"
#include "rewards/ads/ads.h"
#include "rewards/offerwall/offerwall.h"
#include "rewards/shop/shop.h"
#include "rewards/wheel/wheel.h"

namespace korvel {

const std::vector<PartKind>& StartSectionKinds::Kinds() {
  // Their fields stand among the reply's own. The wheel's day, sent of the wrong type, costs the
  // player no more than the wheel's own default.
  static const std::vector<PartKind> kinds = {
      KindOf<OffersStartSection>(""),    LenientKindOf<WheelStartSection>(""),
      KindOf<AdsStartSection>(""),       KindOf<CampaignStartSection>(""),
      KindOf<OfferwallStartSection>(""),
  };
  return kinds;
}

}  // namespace korvel
