#pragma once

#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

#include "engine/core/event.h"
#include "engine/scene/routine.h"

namespace korvel {

// A scene object with hooks. It is active while it is effectively visible, so hiding cascades; a
// manager with nothing to show is simply an item without a size. Parents get their hooks before
// their children, and siblings in the order they were declared.
class Component : public QQuickItem {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  bool IsActive() const { return isVisible(); }
  void SetActive(bool active) { setVisible(active); }

  // Runs `routine` up to its first wait, and on from there frame by frame until it ends or this
  // object hides. On a hidden object it does not start.
  void Start(Routine routine);
  void StopRoutines();

  // The seconds of the clock that each OnFixedStep stands for, however long the frames are.
  static double FixedStepTime();

  // Calls a method of this object, or a lambda, after a delay, even if the object hides meanwhile.
  template <class Owner>
  void Invoke(double seconds, void (Owner::*method)()) {
    Delay(MethodId(method), seconds, [this, method] { (static_cast<Owner*>(this)->*method)(); });
  }
  void Invoke(double seconds, Action call) { Delay(MethodId(call), seconds, call); }

  template <class Owner>
  void CancelInvoke(void (Owner::*method)()) {
    CancelDelayed(MethodId(method));
  }

 protected:
  virtual void OnCreate() {}  // Once, when first active.
  virtual void OnEnable() {}
  virtual void OnStart() {}  // Once, before its first frame.
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // Only after OnCreate. The rest of the scene is still there.

  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  friend class Scheduler;
  friend void Retire(QQuickItem* root);

  static void EnableTree(QQuickItem* root);

  void FollowVisibility();
  bool AwaitsAncestor() const;
  void Enable();
  void Disable();
  void StartOnce();
  void Delay(MethodId method, double seconds, Action call);
  void CancelDelayed(MethodId method);

  bool created_ = false;
  bool enabled_ = false;
  bool started_ = false;
};

// Runs the disable and destruction hooks below `root`, which the caller then deletes.
void Retire(QQuickItem* root);

// Takes an item out of the scene at once, and frees it when the running code has returned.
void Destroy(QQuickItem* item);

}  // namespace korvel
