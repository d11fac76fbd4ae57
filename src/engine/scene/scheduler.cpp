/*
 * Drives enrolled components and their jobs from the frame clock. RunFrame sweeps out finished
 * jobs, then runs start hooks, fixed steps, frame hooks, delayed calls and routines; EndFrame runs
 * the late hooks and the routines that wait for the frame's end. A job is ended by clearing its
 * owner, never by erasing it on the spot, since it may be the very one that is running.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/scene/component.h"

namespace korvel {

Scheduler& Scheduler::Get() { return Runtime::State<Scheduler>(); }

Scheduler::Scheduler() {
  FrameClock& clock = Runtime::Get().Clock();
  clock.OnFrame.Add(this, &Scheduler::RunFrame);
  clock.OnFrameEnd.Add(this, &Scheduler::EndFrame);
  clock.OnPause.Add(this, [this](bool paused) {
    ForEachActive([paused](Component& component) { component.OnPause(paused); });
  });
}

// The order of enrolment is the order in which hooks run within each pass.
void Scheduler::Enroll(Component* component) { components_.emplace_back(component); }

void Scheduler::StartRoutine(const QObject* owner, Routine routine) {
  // Each job has its own allocation, so this reference holds even if the routine starts others and
  // the list grows.
  RunningRoutine& running = *routines_.emplace_back(new RunningRoutine{owner, std::move(routine)});
  running.routine.Resume();
  if (running.routine.IsDone()) running.owner.clear();
}

void Scheduler::StopRoutines(const QObject* owner) {
  for (const auto& running : routines_) {
    if (running->owner == owner) running->owner.clear();
  }
}

void Scheduler::Delay(const QObject* owner, MethodId method, double seconds, Action call) {
  delayed_.emplace_back(new DelayedCall{owner, method, Seconds(seconds), std::move(call)});
}

void Scheduler::CancelDelayed(const QObject* owner, MethodId method) {
  for (const auto& delayed : delayed_) {
    if (delayed->owner == owner && delayed->method == method) delayed->owner.clear();
  }
}

// Unlike hiding, which stops only the routines, this drops the delayed calls as well.
void Scheduler::Forget(const QObject* owner) {
  StopRoutines(owner);
  for (const auto& delayed : delayed_) {
    if (delayed->owner == owner) delayed->owner.clear();
  }
}

void Scheduler::RunFrame(double seconds) {
  std::erase(components_, nullptr);
  std::erase_if(routines_, [](const auto& running) { return !running->owner; });
  std::erase_if(delayed_, [](const auto& delayed) { return !delayed->owner; });

  ForEachActive([](Component& component) { component.StartOnce(); });
  // Time short of a full step carries over: a frame of 0.05 s runs two steps and leaves about 0.01
  // s for the next.
  for (unstepped_time_ += seconds; unstepped_time_ >= kFixedStep; unstepped_time_ -= kFixedStep) {
    ForEachActive([](Component& component) { component.OnFixedStep(); });
  }
  ForEachActive([](Component& component) {
    // A fixed step may have enabled components since the first pass, and OnStart must come before
    // their first OnFrame.
    component.StartOnce();
    component.OnFrame();
  });
  RunDelayedCalls();
  ResumeRoutines(/*at_frame_end=*/false);
}

void Scheduler::EndFrame() {
  ForEachActive([](Component& component) { component.OnLateFrame(); });
  ResumeRoutines(/*at_frame_end=*/true);
}

// The loops below go by index because what they call may add to their lists.

void Scheduler::ResumeRoutines(bool at_frame_end) {
  // The count is taken beforehand: a routine started during this pass has already run to its first
  // wait, and is first polled in a later pass.
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    RunningRoutine& running = *routines_[i];
    if (!running.owner) continue;
    const Wait& wait = running.routine.CurrentWait();
    if (wait.at_frame_end != at_frame_end || !wait.is_over()) continue;
    running.routine.Resume();
    if (running.routine.IsDone()) running.owner.clear();
  }
}

void Scheduler::RunDelayedCalls() {
  for (std::size_t i = 0, count = delayed_.size(); i < count; ++i) {
    DelayedCall& delayed = *delayed_[i];
    if (!delayed.owner || !delayed.wait.is_over()) continue;
    // Cleared before the call, so that the job counts as done and a repeat queued by the call
    // itself is a separate one.
    delayed.owner.clear();
    delayed.call();
  }
}

template <class Hook>
void Scheduler::ForEachActive(Hook hook) {
  // The size is read anew each turn, so components enrolled by a hook join the same pass. One that
  // an earlier hook disabled is skipped.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* component = components_[i];
    if (component && component->enabled_) hook(*component);
  }
}

}  // namespace korvel
