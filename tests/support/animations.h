#pragma once

#include <QQuickItem>
#include <QStringList>
#include <vector>

#include "engine/scene/stage.h"

namespace korvel {

// A QML animation of the scene that is running, with the item it was declared in.
struct RunningAnimation {
  const QObject* animation;
  const QQuickItem* owner;
};

// Its class names and object names, from the window down.
inline QString PathOf(const QObject* object) {
  QStringList names;
  for (; object; object = object->parent()) {
    names.prepend(object->objectName().isEmpty() ? object->metaObject()->className()
                                                 : object->objectName());
  }
  return names.join('/');
}

inline bool IsQmlAnimation(const QObject* object) {
  for (const QMetaObject* type = object->metaObject(); type; type = type->superClass()) {
    if (qstrcmp(type->className(), "QQuickAbstractAnimation") == 0) return true;
  }
  return false;
}

inline std::vector<RunningAnimation> RunningAnimations() {
  std::vector<RunningAnimation> running;
  for (const QObject* object : Stage::Get().Canvas()->findChildren<QObject*>()) {
    if (!IsQmlAnimation(object) || !object->property("running").toBool() ||
        object->property("paused").toBool()) {
      continue;
    }
    const QObject* owner = object->parent();
    while (owner && !qobject_cast<const QQuickItem*>(owner)) owner = owner->parent();
    running.push_back({object, qobject_cast<const QQuickItem*>(owner)});
  }
  return running;
}

// Those that run inside an item that is not shown, each told by its path.
inline QStringList AnimationsOnHiddenItems() {
  QStringList hidden;
  for (const auto& [animation, owner] : RunningAnimations()) {
    if (!owner || !owner->isVisible() || !owner->window()) hidden += PathOf(animation);
  }
  return hidden;
}

}  // namespace korvel
