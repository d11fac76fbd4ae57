#pragma once

#include <QMetaMethod>
#include <optional>

#include "engine/widgets/blocker.h"

namespace korvel {

// Calls a Q_INVOKABLE handler by name when it is tapped. The kit's buttons give it a face.
class Button : public Blocker {
  Q_OBJECT
  QML_NAMED_ELEMENT(ButtonBase)
  Q_PROPERTY(QString handler MEMBER handler_)
  // Whose handler it is. Unless set, the nearest ancestor that has one of that name.
  Q_PROPERTY(QObject* target MEMBER target_)
  // Tells apart buttons that share a handler, and is passed to a handler that takes an int.
  Q_PROPERTY(int handlerId MEMBER handler_id_ WRITE SetHandlerId)
  Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
  Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)

 public:
  // The handler's name, with "#" and the id when it has one.
  QString Name() const;
  bool HasHandler() { return FindHandler().has_value(); }
  void SetHandlerId(int id) { handler_id_ = id; }

  // One that is not interactable keeps its look and still covers what lies under it.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool IsPressed() const { return pressed_; }

  Event<> OnClick;  // Raised after the handler has run.

  // Nowhere while it, or anything that holds it, is scaled to nothing: Qt would map a touch into
  // such a button as if it had no scale, so one still growing in would take touches near the
  // window's corner.
  bool contains(const QPointF& point) const override;

 signals:
  void interactableChanged();
  void pressedChanged();

 private:
  struct Handler {
    QObject* owner;
    QMetaMethod method;
  };

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override { SetPressed(false); }
  void SetPressed(bool pressed);
  std::optional<Handler> FindHandler();
  void Click();

  QString handler_;
  QObject* target_ = nullptr;
  int handler_id_ = -1;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace korvel
