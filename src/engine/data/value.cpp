/*
 * Turns JSON text into a Value tree and back, with the nlohmann library at both ends. In reading,
 * the parser calls a TreeBuilder, which keeps the containers not yet closed on a stack and hands
 * each finished one to its parent; a handler that returns false ends the parse, and ParseJson
 * gives nothing. In writing, the tree is first rebuilt as an ordered library object, so members
 * keep their order.
 */
#include "engine/data/value.h"

#include <nlohmann/json.hpp>

namespace korvel {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMaxDepth = 64;

// Builds the tree straight from the parser's events, so that depth is bounded while reading.
class TreeBuilder final : public Json::json_sax_t {
 public:
  Value TakeRoot() { return std::move(root_); }

  bool null() override { return Add({}); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(number_integer_t number) override { return Add(std::int64_t{number}); }
  bool number_unsigned(number_unsigned_t number) override {
    // A number past the int64 range, such as 18446744073709551615, becomes a double and loses its
    // last digits.
    return std::in_range<std::int64_t>(number) ? Add(static_cast<std::int64_t>(number))
                                               : Add(static_cast<double>(number));
  }
  bool number_float(number_float_t number, const string_t&) override { return Add(number); }
  bool string(string_t& text) override { return Add(QString::fromStdString(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(/*is_object=*/true); }
  bool start_array(std::size_t) override { return Open(/*is_object=*/false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    // The null holds the place until Add puts the member's value there. A repeated name gets a
    // second member; Find returns the first.
    open_.back().members.emplace_back(QString::fromStdString(name), Value());
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const Json::exception&) override {
    return false;
  }

 private:
  struct Container {
    bool is_object;
    Value::Object members = {};
    Value::Array items = {};
  };

  bool Open(bool is_object) {
    open_.push_back({is_object});
    // The 64th open container is still taken, and the 65th stops the parse.
    return open_.size() <= kMaxDepth;
  }

  bool Close() {
    Container done = std::move(open_.back());
    // Popped before Add, so that the container lands in its parent, or in root_ when it was the
    // outermost.
    open_.pop_back();
    return Add(done.is_object ? Value(std::move(done.members)) : Value(std::move(done.items)));
  }

  bool Add(Value value) {
    if (open_.empty()) {
      root_ = std::move(value);
    } else if (open_.back().is_object) {
      open_.back().members.back().second = std::move(value);
    } else {
      open_.back().items.push_back(std::move(value));
    }
    return true;
  }

  std::vector<Container> open_;
  Value root_;
};

Json ToLibraryJson(const Value& value) {
  if (const auto* flag = value.As<bool>()) return *flag;
  if (const auto* whole = value.As<std::int64_t>()) return *whole;
  if (const auto* real = value.As<double>()) return *real;
  if (const auto* text = value.As<QString>()) return text->toStdString();
  if (const auto* items = value.As<Value::Array>()) {
    Json array = Json::array();
    for (const Value& item : *items) array.push_back(ToLibraryJson(item));
    return array;
  }
  if (const auto* members = value.As<Value::Object>()) {
    Json object = Json::object();
    // Of members with the same name, the last value wins here, in the place of the first.
    for (const auto& [name, member] : *members) object[name.toStdString()] = ToLibraryJson(member);
    return object;
  }
  return nullptr;
}

}  // namespace

const Value* Value::Find(QStringView name) const {
  if (const auto* members = As<Object>()) {
    for (const auto& [member_name, member] : *members) {
      if (member_name == name) return &member;
    }
  }
  return nullptr;
}

std::optional<Value> ParseJson(QByteArrayView utf8) {
  TreeBuilder builder;
  if (!Json::sax_parse(utf8.begin(), utf8.end(), &builder)) return std::nullopt;
  return builder.TakeRoot();
}

QString WriteJson(const Value& value) {
  constexpr int kCompact = -1;
  // Bytes that are not valid UTF-8 become a replacement character, where the library would
  // otherwise throw.
  return QString::fromStdString(
      ToLibraryJson(value).dump(kCompact, ' ', false, Json::error_handler_t::replace));
}

}  // namespace korvel
