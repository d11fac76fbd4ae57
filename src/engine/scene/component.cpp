/*
 * Turns Qt's completion, visibility and parent events into component hooks. They lead to
 * FollowVisibility, which disables a hidden component or enables a shown one with its subtree,
 * parents first. The first Enable enrols the component with the scheduler, which then drives its
 * frame hooks, routines and delayed calls. Retire ends that life, with the disable hooks before
 * the destruction hooks.
 */
#include "engine/scene/component.h"

#include "engine/animation/tween.h"
#include "engine/scene/scheduler.h"

namespace korvel {

void Component::Start(Routine routine) {
  if (IsActive()) Scheduler::Get().StartRoutine(this, std::move(routine));
}

void Component::StopRoutines() { Scheduler::Get().StopRoutines(this); }

double Component::FixedStepTime() { return Scheduler::kFixedStep; }

void Component::Delay(MethodId method, double seconds, Action call) {
  Scheduler::Get().Delay(this, method, seconds, std::move(call));
}

void Component::CancelDelayed(MethodId method) { Scheduler::Get().CancelDelayed(this, method); }

void Component::componentComplete() {
  QQuickItem::componentComplete();
  FollowVisibility();
}

void Component::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  // EnableTree needs a window, and a new parent may bring one without a change of visibility.
  if (change == ItemVisibleHasChanged || (change == ItemParentHasChanged && data.item)) {
    FollowVisibility();
  }
}

void Component::FollowVisibility() {
  if (!isVisible()) {
    Disable();
  } else if (!enabled_ && !AwaitsAncestor()) {
    EnableTree(this);
  }
}

// Qt tells children first. An ancestor that has yet to hear will enable this one in its turn.
bool Component::AwaitsAncestor() const {
  for (const QQuickItem* item = parentItem(); item; item = item->parentItem()) {
    if (const auto* ancestor = qobject_cast<const Component*>(item)) return !ancestor->enabled_;
  }
  return false;
}

void Component::EnableTree(QQuickItem* root) {
  if (!root->isVisible() || !root->window()) return;
  if (auto* component = qobject_cast<Component*>(root)) {
    // Its own componentComplete comes back through FollowVisibility and enables this branch then.
    if (!component->isComponentComplete()) return;
    component->Enable();
  }
  for (QQuickItem* child : root->childItems()) EnableTree(child);
}

void Component::Enable() {
  if (enabled_) return;
  // Marked before the hook runs, so that hiding and showing the object inside OnCreate cannot
  // create it twice.
  if (!std::exchange(created_, true)) {
    Scheduler::Get().Enroll(this);
    OnCreate();
    if (enabled_ || !isVisible()) return;  // The hook hid it, and may have shown it again.
  }
  enabled_ = true;
  OnEnable();
}

void Component::Disable() {
  // An object hidden within its first OnCreate was never enabled, so it gets no OnDisable either.
  if (!std::exchange(enabled_, false)) return;
  StopRoutines();
  OnDisable();
}

void Component::StartOnce() {
  if (!std::exchange(started_, true)) OnStart();
}

void Retire(QQuickItem* root) {
  const std::function<void(QQuickItem*)> retire = [&](QQuickItem* item) {
    // Children go first, so a parent's OnDestroy still finds itself whole but its children already
    // retired.
    for (QQuickItem* child : item->childItems()) retire(child);
    Tween::KillTarget(item);
    auto* component = qobject_cast<Component*>(item);
    if (!component) return;
    if (std::exchange(component->created_, false)) component->OnDestroy();
    // After OnDestroy, so that delayed calls queued by that hook are dropped too.
    Scheduler::Get().Forget(component);
  };
  root->setVisible(false);
  retire(root);
}

void Destroy(QQuickItem* item) {
  if (!item) return;
  Retire(item);
  // Kept in the tree of owners, so that it dies with the scene at the latest.
  item->setParentItem(nullptr);
  item->deleteLater();
}

}  // namespace korvel
