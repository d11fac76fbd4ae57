#include "online/online.h"

#include "online/online_manager.h"

namespace korvel {

void GiveGems(int amount) { OnlineManager::SetGem(amount, true, UpdateCurrencyEnum::Give); }

}  // namespace korvel
