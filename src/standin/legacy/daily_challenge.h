#pragma once

#include <map>
#include <optional>

#include "standin/http/router.h"

namespace korvel::standin {

// The daily challenge's script: a day of one to five steps for each Tehran day, drawn from real
// words of the game's own levels.
class DailyChallenge {
 public:
  DailyChallenge(Router& router, std::string dc_label);

  // The day of `tehran_time` (Tehran's wall clock counted as UTC seconds).
  static Json DayOf(std::int64_t tehran_time);

  // For tests: the day that every later request gets, or the day of the clock again without one.
  void SetDay(std::optional<Json> day) { day_ = std::move(day); }

  // Another server's order to the same script, which checks its own access value.
  void AddOrder(std::string order, Router::Handler handler) {
    orders_.emplace(std::move(order), std::move(handler));
  }

 private:
  Reply Answer(const Request& request) const;

  std::string dc_label_;
  std::optional<Json> day_;
  std::map<std::string, Router::Handler> orders_;
};

}  // namespace korvel::standin
