#pragma once

namespace korvel {

// A server's timestamp that counts on from the moment it arrived, in the background too, and
// whatever the player does to the phone's clock.
class ServerTime {
 public:
  explicit ServerTime(double server_timestamp);

  double NowUnixTimestamp() const;

  double ServerTimestamp;
  double StartRealtime;
};

}  // namespace korvel
