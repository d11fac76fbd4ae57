#pragma once

#include <QPointer>

#include "core/time/new_timer_handler.h"
#include "engine/scene/unique.h"
#include "rewards/shop/catalogue/store_catalog_gate.h"

namespace korvel {

class ServerTime;
struct StoreCatalogClass;

// The two discount countdowns, of the coin shop and of the gem shop, which share one end on the
// server's clock, and the badge that the main menu's shop button wears while coins are on sale.
class DiscountManager : public Unique<DiscountManager> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::NewTimerHandler* coinDiscountTimer MEMBER CoinDiscountTimer REQUIRED)
  Q_PROPERTY(korvel::NewTimerHandler* gemDiscountTimer MEMBER GemDiscountTimer REQUIRED)

 public:
  // Called each time a catalogue comes with a server's time. Safe before the scene has one.
  static void ApplyServer(const StoreCatalogClass& catalog, const ServerTime& server_time);

  bool CoinBadgeShown() const { return coin_badge_; }

  NewTimerHandler* CoinDiscountTimer = nullptr;
  NewTimerHandler* GemDiscountTimer = nullptr;

  Event<> OnCoinDiscountFinishCallback;
  Event<> OnGemDiscountFinishCallback;
  Event<bool> OnCoinBadgeChange;

  // Held here to live with the scene, as the requests it waits for do.
  StoreCatalogGate Catalogue;

 private:
  void Apply(const StoreCatalogClass& catalog, const ServerTime& server_time);
  void SetCoinBadge(bool shown);
  void OnCoinDiscountFinish();
  void OnGemDiscountFinish();

  bool coin_badge_ = false;
};

}  // namespace korvel
