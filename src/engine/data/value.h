#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace korvel {

// A tree of plain data: what JSON text, or any other saved form, holds before it becomes a record.
class Value {
 public:
  using Array = std::vector<Value>;
  using Object = std::vector<std::pair<QString, Value>>;  // Member order is part of our formats.

  Value() = default;
  Value(bool flag) : data_(flag) {}
  Value(int number) : data_(std::int64_t{number}) {}
  Value(std::int64_t number) : data_(number) {}
  Value(double number) : data_(number) {}
  Value(QString text) : data_(std::move(text)) {}
  Value(const char* text) : data_(QString::fromUtf8(text)) {}
  Value(Array items) : data_(std::move(items)) {}
  Value(Object members) : data_(std::move(members)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }

  // Null unless the value holds a T.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&data_);
  }

  // Null unless this is an object with such a member.
  const Value* Find(QStringView name) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, QString, Array, Object> data_;
};

// Nothing for text that is not JSON, or that nests deeper than any honest document does.
std::optional<Value> ParseJson(QByteArrayView utf8);
QString WriteJson(const Value& value);

}  // namespace korvel
