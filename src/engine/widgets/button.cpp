/*
 * Turns a tap into a call, by name, of a method found through Qt's meta-object system. Press, move
 * and release events maintain one pressed state, and a release clicks only while it is set. The
 * handler is looked up afresh at each click, so a new target or parent counts from the next one.
 */
#include "engine/widgets/button.h"

#include <QQmlInfo>

namespace korvel {

QString Button::Name() const {
  return handler_id_ < 0 ? handler_ : handler_ + '#' + QString::number(handler_id_);
}

void Button::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) == interactable) return;
  // Drops a press under way, so that lifting the finger from a disabled button does not click.
  SetPressed(false);
  emit interactableChanged();
}

bool Button::contains(const QPointF& point) const {
  for (const QQuickItem* item = this; item; item = item->parentItem()) {
    if (item->scale() == 0) return false;
  }
  return Blocker::contains(point);
}

void Button::mousePressEvent(QMouseEvent*) {
  forceActiveFocus();  // Ends typing, which would otherwise go on under whatever opens next.
  SetPressed(interactable_);
}

void Button::mouseMoveEvent(QMouseEvent* event) {
  // Sliding off the button cancels the press, and sliding back restores it.
  SetPressed(interactable_ && contains(event->position()));
}

void Button::mouseReleaseEvent(QMouseEvent*) {
  if (!pressed_) return;
  SetPressed(false);
  Click();
}

void Button::SetPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) emit pressedChanged();
}

std::optional<Button::Handler> Button::FindHandler() {
  const auto in = [name = handler_.toLatin1()](QObject* owner) -> std::optional<Handler> {
    const QMetaObject* type = owner->metaObject();
    // indexOfMethod gives -1 for a missing signature, so the larger index is one that exists: 7
    // and -1 give 7.
    const int index =
        std::max(type->indexOfMethod(name + "()"), type->indexOfMethod(name + "(int)"));
    return index < 0 ? std::nullopt : std::optional(Handler{owner, type->method(index)});
  };
  if (target_) return in(target_);
  for (QQuickItem* item = this; item; item = item->parentItem()) {
    if (const auto found = in(item)) return found;
  }
  return std::nullopt;
}

void Button::Click() {
  const std::optional<Handler> handler = FindHandler();
  if (!handler) {
    qmlWarning(this) << "no handler named " << handler_;
  } else if (handler->method.parameterCount() == 0) {
    handler->method.invoke(handler->owner);
  } else {
    handler->method.invoke(handler->owner, Q_ARG(int, handler_id_));
  }
  OnClick.Raise();
}

}  // namespace korvel
