/*
 * Reads the stream into a graph of objects by id, then expands that graph from its root into one
 * tree of Values. Expander follows references by recursion and passes each class object through
 * Unwrap, which reduces lists and enumerations. Its budgets are charged for what the tree holds,
 * so an object shared by ten places is paid for ten times.
 */
#include "core/profile/legacy/nrbf/nrbf.h"

#include <algorithm>

#include "core/profile/legacy/nrbf/nrbf_limits.h"
#include "core/profile/legacy/nrbf/object_graph.h"

namespace korvel {
namespace nrbf {
namespace {

// Some writers name an inherited member "Base+Member".
QString PlainName(const QString& member) { return member.sliced(member.lastIndexOf('+') + 1); }

// Lists and enumerations are written as classes, and known here by their members. A list's array
// is as long as its capacity.
Value Unwrap(Value object) {
  if (const Value* number = object.Find(u"value__")) return *number;
  const Value* items = object.Find(u"_items");
  const Value* size = object.Find(u"_size");
  if (!items || !size) return object;
  const auto* stored = items->As<Value::Array>();
  const auto* used = size->As<std::int64_t>();
  // Members of other kinds, such as a null array, make the whole list null.
  if (!stored || !used) return {};
  // Checked before the iterators are moved: a size of 3 over an array of 4 keeps the first three,
  // while a size of 5 would run past the end.
  if (*used < 0 || *used > std::ssize(*stored)) throw NrbfError("a list overflows its array");
  return Value::Array(stored->begin(), stored->begin() + *used);
}

// Turns the graph into a tree.
class Expander {
 public:
  explicit Expander(const ObjectGraph& graph) : graph_(graph) {}

  Value Expand(Reference reference) {
    const auto found = graph_.objects.find(reference.id);
    if (found == graph_.objects.end()) throw NrbfError("a reference leads nowhere");
    // Only the path is searched. An object met again elsewhere is merely shared and is expanded
    // anew, while one on the path would recurse without end. With 64 objects on the path, the next
    // is null too.
    if (std::ssize(path_) == kMaxDepth || std::ranges::count(path_, reference.id) > 0) return {};
    path_.push_back(reference.id);
    Value value = std::visit([this](const auto& object) { return Expand(object); }, found->second);
    path_.pop_back();
    return value;
  }

 private:
  Value Expand(const QString& text) {
    characters_.Spend(text.size());
    return text;
  }

  Value Expand(const ArrayObject& array) {
    Value::Array items;
    for (const Slot& element : array) items.push_back(ExpandSlot(element));
    return items;
  }

  Value Expand(const ClassObject& object) {
    Value::Object members;
    for (qsizetype i = 0; i < object.member_names.size(); ++i) {
      // Charged for each object, as objects of one class repeat the names in the tree.
      characters_.Spend(object.member_names[i].size());
      members.emplace_back(PlainName(object.member_names[i]), ExpandSlot(object.members[i]));
    }
    // Comes after the members are expanded, because Unwrap needs _items as an array and not as a
    // reference.
    return Unwrap(std::move(members));
  }

  Value ExpandSlot(const Slot& slot) {
    // Charged for every slot, nulls included, and before anything below it is expanded.
    values_.Spend(1);
    const auto* reference = std::get_if<Reference>(&slot);
    return reference ? Expand(*reference) : std::get<Value>(slot);
  }

  const ObjectGraph& graph_;
  std::vector<int> path_;  // The objects being expanded, from the root down.
  Budget values_{kMaxValues};
  Budget characters_{kMaxCharacters};
};

}  // namespace
}  // namespace nrbf

NrbfDocument ReadNrbf(QByteArrayView bytes) {
  const nrbf::ObjectGraph graph = nrbf::ReadObjectGraph(bytes);
  Value root = nrbf::Expander(graph).Expand(nrbf::Reference{graph.root_id});
  // Expand has thrown by now if the root's id is not in the graph, so at() finds it.
  const auto* object = std::get_if<nrbf::ClassObject>(&graph.objects.at(graph.root_id));
  return {object ? object->class_name : QString(), std::move(root)};
}

}  // namespace korvel
