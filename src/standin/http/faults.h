#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "standin/http/listener.h"

namespace korvel::standin {

struct Fault {
  std::optional<Reply> reply{};  // Takes the place of the route, which then does not run.
  std::chrono::milliseconds delay{};
  Delivery delivery = Delivery::kWhole;
};

// The mishaps that a test has ordered. Thread-safe.
class Faults {
 public:
  void Add(std::string path_prefix, Fault fault, int times);
  void FailAtRandom(unsigned seed, double share);
  void Clear();

  // What becomes of a request for `path`, given the route's way to answer it.
  Outcome Apply(const std::string& path, const std::function<Reply()>& serve);

 private:
  struct Order {
    std::string path_prefix;
    Fault fault;
    int times;
  };

  Fault Take(const std::string& path);
  Fault TakeAtRandom();

  std::mutex mutex_;
  std::vector<Order> orders_;
  std::mt19937 random_;
  double random_share_ = 0;
};

}  // namespace korvel::standin
