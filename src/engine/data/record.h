#pragma once

#include <QString>
#include <QStringList>
#include <concepts>
#include <map>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/data/value.h"

// Lists a record's saved fields, once and in their saved order; a base's fields are listed too.
//
//   struct Address {
//     int SeasonId = 0;
//     int LevelId = 0;
//     KORVEL_RECORD(Address, SeasonId, LevelId)
//   };
//
// A field is a bool, int, int64_t, double, enum, QString or record, or a std::vector, std::optional
// or std::map<QString, ...> of those.
#define KORVEL_RECORD(Name, ...)                                     \
  [[maybe_unused]] static constexpr const char* kRecordName = #Name; \
  static constexpr const char* kFieldNames = #__VA_ARGS__;           \
  auto Fields() { return std::tie(__VA_ARGS__); }                    \
  auto Fields() const { return std::tie(__VA_ARGS__); }

namespace korvel {

template <class T>
concept Record = requires {
  T::kFieldNames;
};

// A field whose members stand among the record's own, in their place, for a record whose parts are
// not all known where it is declared. Its members are read from the record's object by name.
template <class T>
concept FlatMembers = requires(const T& from, T& into, const Value& value, Value::Object& members) {
  from.AppendMembers(members);
  { into.ReadMembers(value) } -> std::same_as<bool>;
};

// What a member of the wrong type does. Missing and null members always keep their defaults, and
// unknown ones are always ignored.
enum class OnMismatch { kFail, kKeepDefault };

namespace record_detail {

QStringList SplitNames(const char* names);
bool Read(const Value& value, bool& out);
bool Read(const Value& value, int& out);
bool Read(const Value& value, std::int64_t& out);
bool Read(const Value& value, double& out);
bool Read(const Value& value, QString& out);

template <class T, template <class...> class Template>
constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
constexpr bool kIs<Template<Args...>, Template> = true;

}  // namespace record_detail

// Calls visit(name, field) for each field in order.
template <class T, class Visitor>
void ForEachField(T& record, Visitor visit) {
  static const QStringList names = record_detail::SplitNames(T::kFieldNames);
  qsizetype index = 0;
  std::apply([&](auto&... field) { (visit(names[index++], field), ...); }, record.Fields());
}

template <class T>
Value ToValue(const T& from) {
  using record_detail::kIs;
  if constexpr (Record<T>) {
    Value::Object members;
    ForEachField(from, [&](const QString& name, const auto& field) {
      if constexpr (FlatMembers<std::decay_t<decltype(field)>>) {
        field.AppendMembers(members);
      } else {
        members.emplace_back(name, ToValue(field));
      }
    });
    return members;
  } else if constexpr (kIs<T, std::map>) {
    Value::Object members;
    for (const auto& [name, member] : from) members.emplace_back(name, ToValue(member));
    return members;
  } else if constexpr (kIs<T, std::vector>) {
    Value::Array items;
    for (const auto& item : from) items.push_back(ToValue(item));
    return items;
  } else if constexpr (kIs<T, std::optional>) {
    return from ? ToValue(*from) : Value();
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(from);
  } else {
    return from;
  }
}

// Lays `value` over `out`. After a failure `out` may be partly changed.
template <class T>
bool FromValue(const Value& value, T& out, OnMismatch mismatch = OnMismatch::kFail) {
  using record_detail::kIs;
  const auto read_part = [mismatch](const Value& part, auto& into) {
    return part.IsNull() || FromValue(part, into, mismatch) || mismatch == OnMismatch::kKeepDefault;
  };
  if constexpr (Record<T>) {
    bool ok = value.As<Value::Object>() != nullptr;
    ForEachField(out, [&](const QString& name, auto& field) {
      if constexpr (FlatMembers<std::decay_t<decltype(field)>>) {
        ok = ok && (field.ReadMembers(value) || mismatch == OnMismatch::kKeepDefault);
      } else if (const Value* member = value.Find(name)) {
        ok = ok && read_part(*member, field);
      }
    });
    return ok;
  } else if constexpr (kIs<T, std::map>) {
    const auto* members = value.As<Value::Object>();
    if (!members) return false;
    out.clear();
    for (const auto& [name, member] : *members) {
      if (!read_part(member, out[name])) return false;
    }
    return true;
  } else if constexpr (kIs<T, std::vector>) {
    const auto* items = value.As<Value::Array>();
    if (!items) return false;
    out.clear();
    for (const Value& item : *items) {
      if (!read_part(item, out.emplace_back())) return false;
    }
    return true;
  } else if constexpr (kIs<T, std::optional>) {
    typename T::value_type inner{};
    if (!FromValue(value, inner, mismatch)) return false;
    out = std::move(inner);
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    int number = 0;
    if (!record_detail::Read(value, number)) return false;
    out = static_cast<T>(number);
    return true;
  } else {
    return record_detail::Read(value, out);
  }
}

template <class T>
QString ToJson(const T& record) {
  return WriteJson(ToValue(record));
}

template <class T>
std::optional<T> FromJson(QByteArrayView utf8) {
  const std::optional<Value> value = ParseJson(utf8);
  T record{};
  if (!value || !FromValue(*value, record)) return std::nullopt;
  return record;
}

template <class T>
std::optional<T> FromJson(const std::same_as<QString> auto& text) {
  return FromJson<T>(text.toUtf8());
}

}  // namespace korvel
