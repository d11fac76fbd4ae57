#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace korvel::standin {

// A lobby's filter: clauses separated by ";", each a small SQL condition over the properties that a
// room shows its lobby. A clause knows AND, OR, NOT, parentheses, the comparisons = <> != < > <=
// >=, BETWEEN a AND b and [NOT] IN (...), over property names, integers and quoted texts ('' for a
// quote within one). It is read here and never handed to a database.
class RoomFilter {
 public:
  struct Node;

  // nullopt when the text is not such a filter, or one of more than 8 clauses or 512 operands in
  // all (the items of an IN list count). An empty text is one clause that every room meets.
  static std::optional<RoomFilter> Parse(std::string_view text);

  RoomFilter(RoomFilter&&) noexcept;
  RoomFilter& operator=(RoomFilter&&) noexcept;
  ~RoomFilter();

  size_t ClauseCount() const { return clauses_.size(); }
  // As in SQL, a comparison with a property the room lacks is neither true nor false, and a room
  // is taken only when its clause is true.
  bool Matches(size_t clause, const nlohmann::ordered_json& properties) const;

 private:
  RoomFilter() = default;

  std::vector<std::unique_ptr<Node>> clauses_;  // Null for a clause that every room meets.
};

}  // namespace korvel::standin
