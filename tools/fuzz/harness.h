#pragma once

#include <QByteArray>
#include <QtGlobal>

#include "engine/data/record.h"

namespace korvel {

// Each fuzzer defines this. It runs within a Runtime.
void Fuzz(const QByteArray& input);

inline void Require(bool holds, const char* promise) {
  if (!holds) qFatal("Not true for this input: %s", promise);
}

// What the game accepts it will save, and the next start must find the same.
template <Record T>
void RequireSavable(const T& record) {
  const QString saved = ToJson(record);
  const std::optional<T> loaded = FromJson<T>(saved);
  Require(loaded && ToJson(*loaded) == saved, "what is saved loads as it was");
}

}  // namespace korvel
