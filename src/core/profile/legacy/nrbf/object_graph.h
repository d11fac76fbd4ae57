#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <map>
#include <variant>
#include <vector>

#include "engine/data/value.h"

namespace korvel::nrbf {

struct Reference {
  int id;
};

// A member or an element: null or a primitive, or else another object.
using Slot = std::variant<Value, Reference>;

struct ClassObject {
  QString class_name;
  QStringList member_names;
  std::vector<Slot> members;  // One for each name.
};

using ArrayObject = std::vector<Slot>;  // Of any rank, row after row.
using Object = std::variant<QString, ArrayObject, ClassObject>;

// A stream's objects by their ids. References are not checked yet.
struct ObjectGraph {
  int root_id = 0;
  std::map<int, Object> objects;
};

// Throws NrbfError.
ObjectGraph ReadObjectGraph(QByteArrayView bytes);

}  // namespace korvel::nrbf
