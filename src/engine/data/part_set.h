#pragma once

#include <QtGlobal>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/data/record.h"

namespace korvel {

// A record that its holder knows only by type, as one of a PartSet.
class AnyPart {
 public:
  virtual ~AnyPart() = default;
  virtual std::unique_ptr<AnyPart> Clone() const = 0;
  virtual Value ToValue() const = 0;
  virtual bool FromValue(const Value& value) = 0;
};

template <Record T>
class PartOf final : public AnyPart {
 public:
  explicit PartOf(OnMismatch mismatch = OnMismatch::kFail) : mismatch_(mismatch) {}

  std::unique_ptr<AnyPart> Clone() const override { return std::make_unique<PartOf>(*this); }
  Value ToValue() const override { return korvel::ToValue(value); }
  bool FromValue(const Value& from) override {
    T read{};
    if (!korvel::FromValue(from, read, mismatch_)) return false;
    value = std::move(read);
    return true;
  }

  T value;

 private:
  OnMismatch mismatch_;
};

// One kind of part: its type, and the member that holds it in the enclosing record. An empty
// member lays the part's own fields among the enclosing record's.
struct PartKind {
  std::type_index type;
  const char* member;
  std::unique_ptr<AnyPart> (*make)();
};

template <Record T>
PartKind KindOf(const char* member) {
  return {typeid(T), member,
          []() -> std::unique_ptr<AnyPart> { return std::make_unique<PartOf<T>>(); }};
}

// One whose members of the wrong type keep their defaults, rather than fail the enclosing record.
template <Record T>
PartKind LenientKindOf(const char* member) {
  return {typeid(T), member, []() -> std::unique_ptr<AnyPart> {
            return std::make_unique<PartOf<T>>(OnMismatch::kKeepDefault);
          }};
}

// Records of the kinds that Table::Kinds() lists, in its order, as a field of an enclosing record:
// a record whose parts are not all known where it is declared. A part missing from the JSON keeps
// its default.
template <class Table>
class PartSet {
 public:
  PartSet() {
    for (const PartKind& kind : Table::Kinds()) parts_.push_back(kind.make());
  }
  PartSet(const PartSet& other) { *this = other; }
  PartSet& operator=(const PartSet& other) {
    if (this == &other) return *this;
    parts_.clear();
    for (const auto& part : other.parts_) parts_.push_back(part->Clone());
    return *this;
  }
  PartSet(PartSet&&) noexcept = default;
  PartSet& operator=(PartSet&&) noexcept = default;

  template <Record T>
  T& Get() {
    return static_cast<PartOf<T>&>(Find(typeid(T))).value;
  }
  template <Record T>
  const T& Get() const {
    return static_cast<const PartOf<T>&>(const_cast<PartSet*>(this)->Find(typeid(T))).value;
  }

  // Each part, with its index in the table.
  template <class Visit>
  void ForEach(Visit visit) {
    for (size_t i = 0; i < parts_.size(); ++i) visit(i, *parts_[i]);
  }

  void AppendMembers(Value::Object& members) const {
    const std::vector<PartKind>& kinds = Table::Kinds();
    for (size_t i = 0; i < kinds.size(); ++i) {
      Value value = parts_[i]->ToValue();
      if (*kinds[i].member) {
        members.emplace_back(kinds[i].member, std::move(value));
      } else if (auto* own = value.As<Value::Object>()) {
        for (auto& member : *own) members.push_back(member);
      }
    }
  }

  bool ReadMembers(const Value& value) {
    bool ok = true;
    const std::vector<PartKind>& kinds = Table::Kinds();
    for (size_t i = 0; i < kinds.size(); ++i) {
      if (!*kinds[i].member) {
        ok = parts_[i]->FromValue(value) && ok;
      } else if (const Value* member = value.Find(QString::fromUtf8(kinds[i].member));
                 member && !member->IsNull()) {
        ok = parts_[i]->FromValue(*member) && ok;
      }
    }
    return ok;
  }

 private:
  AnyPart& Find(std::type_index type) {
    const std::vector<PartKind>& kinds = Table::Kinds();
    for (size_t i = 0; i < kinds.size(); ++i) {
      if (kinds[i].type == type) return *parts_[i];
    }
    qFatal("A part is missing from its table");
  }

  std::vector<std::unique_ptr<AnyPart>> parts_;
};

}  // namespace korvel
