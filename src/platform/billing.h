#pragma once

#include <QString>
#include <functional>

namespace korvel {

// The phone's store: it takes the player's payment for one item of the catalogue. The game credits
// what was bought from its own catalogue; the store only says whether and under which order.
class Billing {
 public:
  enum class Kind { Consumable, Subscription };

  enum class Outcome {
    Purchased,
    Failed,
    Cancelled,
    // The store cannot keep its record of orders now, so it takes no payment.
    Unavailable,
    // The store found its record of orders damaged and set it aside whole, with whatever orders it
    // held, and keeps a new one. No sku comes with it.
    RecordSetAside,
  };

  // What the store's sheet names. A phone's store shows its own listing of the sku instead.
  struct Item {
    QString sku;
    QString title;  // Plain Persian, as "750 coins" would read.
    QString price;  // Plain Persian, with its unit.
  };

  struct Result {
    Outcome outcome = Outcome::Failed;
    QString sku;
    QString order_id;   // Set when purchased: the same order is never to be credited twice.
    QString signature;  // Set when purchased: the store's proof of the order, for a server.
    QString message;    // Why it failed, for the log; never shown as it stands.
  };

  using Done = std::function<void(const Result&)>;

  virtual ~Billing() = default;

  // Answers once, later, on the main thread, and reports a payment only once its order is kept.
  // While the store's sheet is up the game is paused as when the player leaves it.
  virtual void Purchase(const Item& item, Kind kind, Done done) = 0;

  // The game has credited the order: the store delivers it no more.
  virtual void Consume(const QString& order_id) = 0;

  // Delivers again, later and each through `deliver`, the orders that were paid and never
  // consumed, as when the game stopped between the payment and its credit. The same order may
  // thus arrive more than once. A record that it set aside on the way is reported through it too.
  virtual void DeliverUnconsumed(Done deliver) = 0;
};

}  // namespace korvel
