#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace korvel {

class Mixer;

// Runs the speakers' mixer, so that a slow sound card or decoder never holds up a frame, nor a
// slow frame the music. The queue of jobs is all that the two threads share.
class MixerThread {
 public:
  using Job = std::function<void(Mixer&)>;

  MixerThread();

  void Post(Job job);

 private:
  void Run(const std::stop_token& stop);
  std::vector<Job> WaitForJobs(const std::stop_token& stop, bool playing);

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::vector<Job> jobs_;
  std::jthread thread_;  // Last, so that it ends before what it uses.
};

}  // namespace korvel
