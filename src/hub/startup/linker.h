#pragma once

#include "engine/scene/component.h"

namespace korvel {

// The scene's root. Its managers are reached through their own classes (Unique<T>::Instance), and
// its pages through the menus that make them when first opened.
class Linker : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  static inline QPointer<Linker> Link;  // Null between scenes.

  Linker() { Link = this; }
};

}  // namespace korvel
