/*
 * Opens the mixer on a thread of its own, then waits for jobs, runs them and advances the mixer
 * until told to stop. Jobs are taken from the queue under the lock but run outside it, so Post()
 * does not wait for them.
 */
#include "engine/audio/mixer_thread.h"

#include <chrono>
#include <utility>

#include "engine/audio/mixer.h"

namespace korvel {
namespace {

constexpr std::chrono::milliseconds kFeedInterval{100};

}  // namespace

MixerThread::MixerThread() : thread_([this](const std::stop_token& stop) { Run(stop); }) {}

void MixerThread::Post(Job job) {
  const std::scoped_lock lock(mutex_);
  jobs_.push_back(std::move(job));
  posted_.notify_one();
}

void MixerThread::Run(const std::stop_token& stop) {
  const auto mixer = Mixer::OpenSpeakers();
  while (!stop.stop_requested()) {
    const std::vector<Job> jobs = WaitForJobs(stop, mixer && mixer->NeedsAdvancing());
    // Without a mixer the jobs are still taken, and dropped, so that the queue cannot grow.
    if (!mixer) continue;
    for (const Job& job : jobs) job(*mixer);
    mixer->Advance();
  }
}

std::vector<MixerThread::Job> MixerThread::WaitForJobs(const std::stop_token& stop, bool playing) {
  std::unique_lock lock(mutex_);
  const auto has_jobs = [this] { return !jobs_.empty(); };
  // Streams need feeding even when nobody posts. Otherwise the thread sleeps until a job or a
  // stop.
  if (playing) {
    posted_.wait_for(lock, stop, kFeedInterval, has_jobs);
  } else {
    posted_.wait(lock, stop, has_jobs);
  }
  return std::exchange(jobs_, {});
}

}  // namespace korvel
