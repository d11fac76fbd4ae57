#pragma once

#include <QPointer>

#include "engine/scene/component.h"

namespace korvel {

// A class of which a scene holds at most one object, reached through Instance while it lives. It is
// set when the object is complete, before any hook of the scene runs.
template <class T, class Base = Component>
class Unique : public Base {
 public:
  static inline QPointer<T> Instance;

 protected:
  void componentComplete() override {
    Instance = static_cast<T*>(this);
    Base::componentComplete();
  }
};

}  // namespace korvel
