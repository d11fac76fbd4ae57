#pragma once

namespace korvel {

// The player's gems are kept by the game server, whose online init tells the game how many there
// are. A paid gem pack is credited here at once, and reported to the server, which books it once
// per order, until the server confirms it: right after the purchase and at every later start.
class GemBooking {
 public:
  static void SendUnbooked();
};

}  // namespace korvel
