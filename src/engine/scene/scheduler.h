#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/routine.h"

namespace korvel {

class Component;

// Runs the components' hooks, routines and delayed calls on the frame clock. Game code reaches it
// through Component.
class Scheduler : public QObject {
 public:
  static constexpr double kFixedStep = 0.02;

  static Scheduler& Get();
  Scheduler();

  void Enroll(Component* component);
  void StartRoutine(const QObject* owner, Routine routine);
  void StopRoutines(const QObject* owner);
  void Delay(const QObject* owner, MethodId method, double seconds, Action call);
  void CancelDelayed(const QObject* owner, MethodId method);
  void Forget(const QObject* owner);

 private:
  // A job without an owner is over, and is swept away between frames.
  struct RunningRoutine {
    QPointer<const QObject> owner;
    Routine routine;
  };
  struct DelayedCall {
    QPointer<const QObject> owner;
    MethodId method;
    Wait wait;
    Action call;
  };

  void RunFrame(double seconds);
  void EndFrame();
  void ResumeRoutines(bool at_frame_end);
  void RunDelayedCalls();
  template <class Hook>
  void ForEachActive(Hook hook);

  std::vector<QPointer<Component>> components_;
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  std::vector<std::unique_ptr<DelayedCall>> delayed_;
  double unstepped_time_ = 0;
};

}  // namespace korvel
