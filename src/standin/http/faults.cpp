#include "standin/http/faults.h"

#include <algorithm>

namespace korvel::standin {

void Faults::Add(std::string path_prefix, Fault fault, int times) {
  const std::lock_guard lock(mutex_);
  if (times != 0) orders_.push_back({std::move(path_prefix), std::move(fault), times});
}

void Faults::FailAtRandom(unsigned seed, double share) {
  const std::lock_guard lock(mutex_);
  random_.seed(seed);
  random_share_ = share;
}

void Faults::Clear() {
  const std::lock_guard lock(mutex_);
  orders_.clear();
  random_share_ = 0;
}

Outcome Faults::Apply(const std::string& path, const std::function<Reply()>& serve) {
  std::unique_lock lock(mutex_);
  const Fault fault = Take(path);
  lock.unlock();
  return {fault.reply ? *fault.reply : serve(), fault.delivery, fault.delay};
}

Fault Faults::Take(const std::string& path) {
  const auto order = std::ranges::find_if(
      orders_, [&](const Order& candidate) { return path.starts_with(candidate.path_prefix); });
  if (order == orders_.end()) return TakeAtRandom();
  Fault fault = order->fault;
  if (order->times > 0 && --order->times == 0) orders_.erase(order);
  return fault;
}

Fault Faults::TakeAtRandom() {
  const Fault mishaps[] = {
      {.reply = Reply{500}},
      {.reply = Reply{503, "<html>Back soon</html>"}},
      {.reply = Reply{200}},
      {.reply = Reply{200, "<html>Sign in to this network</html>"}},
      {.delivery = Delivery::kHalfTheBody},
      {.reply = Reply{}, .delivery = Delivery::kNothing},
  };
  // Raw draws, because the standard distributions differ from one library to the next.
  if (random_() >= random_share_ * (std::mt19937::max() + 1.0)) return {};
  return mishaps[random_() % std::size(mishaps)];
}

}  // namespace korvel::standin
