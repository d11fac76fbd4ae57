#pragma once

#include <QQuickItem>

#include "engine/scene/stage.h"

namespace korvel {

// Puts a new item on the run's canvas, or in `parent`, which owns it. Its hooks run as in a scene.
template <class T>
T* Place(QQuickItem* parent = Stage::Get().Canvas()) {
  auto* item = new T;
  item->setParent(parent);
  item->setParentItem(parent);
  return item;
}

}  // namespace korvel
