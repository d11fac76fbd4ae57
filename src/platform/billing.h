#pragma once

#include <QString>
#include <functional>

namespace korvel {

// The phone's store: it takes the player's payment for one item of the catalogue. The game credits
// what was bought from its own catalogue; the store only says whether and under which order.
class Billing {
 public:
  enum class Kind { Consumable, Subscription };

  enum class Outcome { Purchased, Failed, Cancelled };

  struct Result {
    Outcome outcome = Outcome::Failed;
    QString sku;
    QString order_id;  // Set when purchased: the same order is never to be credited twice.
    QString message;   // Why it failed, for the log; never shown as it stands.
  };

  virtual ~Billing() = default;

  // Answers once, later, on the main thread. While the store's sheet is up the game is paused as
  // when the player leaves it.
  virtual void Purchase(const QString& sku, Kind kind, std::function<void(const Result&)> done) = 0;
};

}  // namespace korvel
