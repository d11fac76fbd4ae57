#pragma once

#include <QByteArrayView>
#include <QString>
#include <stdexcept>

#include "engine/data/value.h"

namespace korvel {

// Says what is wrong with a stream, and never quotes it.
class NrbfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct NrbfDocument {
  QString root_class;  // Empty when the root is an array or a string.
  Value root;
};

// Reads an MS-NRBF stream as plain data; its type names create nothing. A class becomes an object
// of its members, an array or a list an array, an enumeration its number. A shared object is copied
// to each place that refers to it, and a reference that closes a cycle or lies too deep is null.
// Throws NrbfError for a stream that is damaged, cut short, or far larger than a saved game.
NrbfDocument ReadNrbf(QByteArrayView bytes);

}  // namespace korvel
