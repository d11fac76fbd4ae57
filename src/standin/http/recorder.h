/*
 * Copies each noted request into a list once recording has started, and hands out copies filtered
 * by path prefix; one mutex guards both the flag and the list.
 */
#pragma once

#include <mutex>
#include <string_view>
#include <vector>

#include "standin/standin.h"

namespace korvel::standin {

// Keeps the requests that arrive after Start(). Thread-safe.
class Recorder {
 public:
  void Start() {
    const std::lock_guard lock(mutex_);
    started_ = true;
    // A second Start() drops what was recorded before, so it also works as a reset.
    requests_.clear();
  }

  void Note(const Request& request) {
    const std::lock_guard lock(mutex_);
    if (started_) requests_.push_back(request);
  }

  std::vector<Request> Under(std::string_view path_prefix) const {
    const std::lock_guard lock(mutex_);
    std::vector<Request> matching;
    for (const Request& request : requests_) {
      if (request.path.starts_with(path_prefix)) matching.push_back(request);
    }
    return matching;
  }

 private:
  mutable std::mutex mutex_;
  bool started_ = false;
  std::vector<Request> requests_;
};

}  // namespace korvel::standin
