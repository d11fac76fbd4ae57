#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/label.h"

namespace korvel {

// A bundle of coins, already paid, on its way to the counter. However the flight ends, the counter
// takes them exactly once.
class CoinFlight : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Label* coinAmount MEMBER CoinAmount REQUIRED)

 public:
  // The bundle swells to `peak_scale`, and from `shrink_after` on shrinks to `end_scale`. It may
  // first rise by `rise` world units, and wait `depart_after` seconds before it leaves for the
  // counter.
  struct Path {
    double start_scale = 1;
    double peak_scale;
    double shrink_after = 0.7;
    double shrink_time = 1;
    double end_scale;
    double flight_time;
    double swell_time = 0.7;
    double rise = 0;
    double rise_time = 1;
    double depart_after = 0;
  };

  void Fly(const QQuickItem* from, int amount, const Path& path);
  // Hands the coins to the counter at once, if they are still flying.
  void Skip();
  bool IsFlying() const { return flying_ != 0; }

  Event<> OnLanded;  // The counter has taken the coins at the end of the flight.

  Label* CoinAmount = nullptr;

 private:
  void OnDisable() override { Skip(); }
  void Land();

  int flying_ = 0;
};

}  // namespace korvel
