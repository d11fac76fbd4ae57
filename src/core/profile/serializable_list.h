#pragma once

#include <vector>

#include "engine/data/record.h"

namespace korvel {

// A list is never saved or sent bare, but always inside this.
template <class T>
struct SerializableListClass {
  std::vector<T> SerializableList;
  KORVEL_RECORD(SerializableListClass, SerializableList)
};

// Its name in requests and room events.
template <class T>
using SerializableListModel = SerializableListClass<T>;

}  // namespace korvel
