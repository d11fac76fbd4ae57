/*
 * Turns a filter's text into one condition tree a clause, and evaluates such a tree against the
 * properties of a room. The lexer hands out one token at a time; the parser looks one token ahead
 * and descends from OR through AND and NOT to a single condition. Anything unreadable throws
 * Malformed, which Parse turns into nullopt. Evaluation knows three truth values, so a comparison
 * that cannot be made stays unknown even under NOT, and a room is taken only by a tree that comes
 * out true.
 */
#include "standin/rooms/room_filter.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "standin/text.h"

namespace korvel::standin {
namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kLongestFilter = 64 << 10;
// Bounds the parser's recursion. Chains of AND and OR are read in loops and do not count here; the
// limit on operands bounds how deep their trees lean.
constexpr int kDeepestNesting = 64;
// What one search may cost: the game's own filters have three clauses of some thirty operands.
constexpr size_t kMostClauses = 8;
constexpr int kMostOperands = 512;  // Of all its clauses, the items of IN lists counted.

enum class Truth { kFalse, kTrue, kUnknown };

// Unknown stays unknown, so NOT never makes a room match through a property it lacks.
Truth Not(Truth truth) {
  if (truth == Truth::kUnknown) return truth;
  return truth == Truth::kTrue ? Truth::kFalse : Truth::kTrue;
}

// One false side settles it whatever the other is: false and unknown is false, but true and
// unknown is unknown.
Truth And(Truth a, Truth b) {
  if (a == Truth::kFalse || b == Truth::kFalse) return Truth::kFalse;
  return a == Truth::kTrue && b == Truth::kTrue ? Truth::kTrue : Truth::kUnknown;
}

// By De Morgan, so the unknown cases follow from And: true or unknown is Not(And(false, unknown)),
// which is true.
Truth Or(Truth a, Truth b) { return Not(And(Not(a), Not(b))); }

struct Operand {
  enum Kind { kProperty, kNumber, kText } kind = kNumber;
  std::string text;  // The property's name, or the text.
  std::int64_t number = 0;
};

// What an operand stands for in one room.
struct Value {
  // The text is a view into the operand or the room's properties, so a Value must not outlive
  // either of them.
  enum Kind { kMissing, kNumber, kText } kind = kMissing;
  std::int64_t number = 0;
  std::string_view text;
};

Value ValueOf(const Operand& operand, const Json& properties) {
  switch (operand.kind) {
    case Operand::kNumber:
      return {Value::kNumber, operand.number};
    case Operand::kText:
      return {Value::kText, 0, operand.text};
    case Operand::kProperty:
      break;
  }
  // Property names are matched exactly, letter case included, unlike the keywords.
  const auto found = properties.find(operand.text);
  if (found == properties.end()) return {};
  if (found->is_number_integer()) return {Value::kNumber, found->get<std::int64_t>()};
  // A boolean compares as a number: a property that is true meets "= 1".
  if (found->is_boolean()) return {Value::kNumber, found->get<bool>() ? 1 : 0};
  if (found->is_string()) return {Value::kText, 0, found->get_ref<const std::string&>()};
  // Fractions, nulls, arrays and objects count as missing, which makes any comparison with them
  // unknown.
  return {};
}

// -1, 0 or 1; nullopt when either is missing or they are of different kinds.
std::optional<int> Compare(const Value& a, const Value& b) {
  // The number 5 and the text '5' have no order between them, so even "<>" is unknown for the two.
  if (a.kind == Value::kMissing || a.kind != b.kind) return std::nullopt;
  if (a.kind == Value::kNumber) return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
  const int order = a.text.compare(b.text);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// The last branch stands for ">=" without testing it, so op must be one of the seven comparisons
// that Predicate lets through.
Truth Holds(std::optional<int> order, std::string_view op) {
  if (!order) return Truth::kUnknown;
  const bool holds = op == "="                  ? *order == 0
                     : op == "<>" || op == "!=" ? *order != 0
                     : op == "<"                ? *order < 0
                     : op == ">"                ? *order > 0
                     : op == "<="               ? *order <= 0
                                                : *order >= 0;
  return holds ? Truth::kTrue : Truth::kFalse;
}

struct Token {
  enum Kind { kEnd, kName, kNumber, kText, kSymbol } kind = kEnd;
  std::string text;
  std::int64_t number = 0;
};

struct Malformed {};

class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}

  // At the end of the text it returns kEnd and moves nothing, so it may be called there again.
  Token Next() {
    while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != npos) ++at_;
    if (at_ == text_.size()) return {};
    const char c = text_[at_];
    if (IsNameStart(c)) {
      const size_t start = at_;
      while (at_ < text_.size() && (IsNameStart(text_[at_]) || IsDigit(text_[at_]))) ++at_;
      return {Token::kName, std::string(text_.substr(start, at_ - start))};
    }
    if (IsDigit(c)) {
      const size_t start = at_;
      while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
      Token token{Token::kNumber};
      const auto [end, error] =
          std::from_chars(text_.data() + start, text_.data() + at_, token.number);
      // A number beyond 64 bits is refused. The sign is a token of its own, so 9223372036854775808
      // fails even after a minus.
      if (error != std::errc() || end != text_.data() + at_) throw Malformed{};
      // Without this "12ab" would be read as the number 12 and then the name ab.
      if (at_ < text_.size() && IsNameStart(text_[at_])) throw Malformed{};
      return token;
    }
    if (c == '\'') return QuotedText();
    // The longer symbols are tried first; otherwise "<=" would come out as "<" and then "=".
    for (std::string_view symbol : {"<>", "!=", "<=", ">="}) {
      if (text_.substr(at_).starts_with(symbol)) {
        at_ += symbol.size();
        return {Token::kSymbol, std::string(symbol)};
      }
    }
    if (std::string_view("=<>(),;+-").find(c) != npos) {
      ++at_;
      return {Token::kSymbol, std::string(1, c)};
    }
    throw Malformed{};
  }

 private:
  static constexpr size_t npos = std::string_view::npos;

  static bool IsNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
  }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  // Starts at the opening quote and stops behind the closing one. The text 'it''s' gives it's: a
  // quote followed by another is one letter and the loop goes on.
  Token QuotedText() {
    Token token{Token::kText};
    for (++at_; at_ < text_.size(); ++at_) {
      if (text_[at_] != '\'') {
        token.text += text_[at_];
      } else if (at_ + 1 < text_.size() && text_[at_ + 1] == '\'') {
        token.text += '\'';
        ++at_;
      } else {
        ++at_;
        return token;
      }
    }
    throw Malformed{};  // Never closed.
  }

  // A view of the caller's text, which must outlive the lexer; tokens hold copies.
  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace

// Which fields count depends on the kind: the children for AND, OR and NOT (left alone for NOT),
// and the subject with op and low, low and high, or the list for the others.
struct RoomFilter::Node {
  enum Kind { kAnd, kOr, kNot, kCompare, kBetween, kIn } kind = kCompare;
  std::unique_ptr<Node> left, right;
  Operand subject;
  std::string op;
  Operand low, high;
  std::vector<Operand> list;
  bool negated = false;

  Truth Evaluate(const Json& properties) const {
    switch (kind) {
      case kAnd:
        return And(left->Evaluate(properties), right->Evaluate(properties));
      case kOr:
        return Or(left->Evaluate(properties), right->Evaluate(properties));
      case kNot:
        return Not(left->Evaluate(properties));
      case kCompare:
        return Holds(Compare(ValueOf(subject, properties), ValueOf(low, properties)), op);
      case kBetween: {
        const Value value = ValueOf(subject, properties);
        // Both ends belong to the range: 5 BETWEEN 1 AND 5 is true.
        const Truth within = And(Holds(Compare(value, ValueOf(low, properties)), ">="),
                                 Holds(Compare(value, ValueOf(high, properties)), "<="));
        return negated ? Not(within) : within;
      }
      case kIn: {
        const Value value = ValueOf(subject, properties);
        Truth found = Truth::kFalse;
        for (const Operand& item : list) {
          // An item of another kind makes the result unknown unless a later item is equal: 3 IN
          // ('a', 3) is true, 3 IN ('a', 4) is unknown.
          found = Or(found, Holds(Compare(value, ValueOf(item, properties)), "="));
        }
        // Matters for an empty list, where the loop leaves false: without this a room lacking the
        // property would meet NOT IN ().
        if (value.kind == Value::kMissing) found = Truth::kUnknown;
        return negated ? Not(found) : found;
      }
    }
    return Truth::kUnknown;
  }
};

namespace {

class Parser {
 public:
  using Node = RoomFilter::Node;

  // Reads the first token at once, so construction itself may throw Malformed.
  explicit Parser(std::string_view text) : lexer_(text) { Advance(); }

  bool AtEnd() const { return token_.kind == Token::kEnd; }

  // A clause, and the ";" after it if there is one.
  std::unique_ptr<Node> Clause() {
    std::unique_ptr<Node> clause = Disjunction();
    if (IsSymbol(";")) {
      Advance();
      if (AtEnd()) throw Malformed{};  // A clause must follow.
    } else if (!AtEnd()) {
      throw Malformed{};
    }
    return clause;
  }

 private:
  void Advance() { token_ = lexer_.Next(); }

  bool IsSymbol(std::string_view symbol) const {
    return token_.kind == Token::kSymbol && token_.text == symbol;
  }

  bool IsKeyword(std::string_view keyword) const {
    return token_.kind == Token::kName && Lowered(token_.text) == Lowered(keyword);
  }

  // These words cannot name a property, so "a = and" is refused.
  static bool IsReserved(const std::string& name) {
    const std::string lowered = Lowered(name);
    return lowered == "and" || lowered == "or" || lowered == "not" || lowered == "between" ||
           lowered == "in";
  }

  void Expect(bool present) {
    if (!present) throw Malformed{};
    Advance();
  }

  std::unique_ptr<Node> Join(Node::Kind kind, std::unique_ptr<Node> left,
                             std::unique_ptr<Node> right) {
    auto node = std::make_unique<Node>();
    node->kind = kind;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
  }

  // OR binds loosest: a = 1 OR b = 2 AND c = 3 puts the AND below the OR. Equal operators group
  // from the left.
  std::unique_ptr<Node> Disjunction() {
    std::unique_ptr<Node> node = Conjunction();
    while (IsKeyword("OR")) {
      Advance();
      node = Join(Node::kOr, std::move(node), Conjunction());
    }
    return node;
  }

  std::unique_ptr<Node> Conjunction() {
    std::unique_ptr<Node> node = Negation();
    while (IsKeyword("AND")) {
      Advance();
      node = Join(Node::kAnd, std::move(node), Negation());
    }
    return node;
  }

  // The depth counts the NOTs and parentheses open now, so 63 parentheses around a condition pass
  // and 64 do not. A throw skips the decrement, but it also ends the whole parse.
  std::unique_ptr<Node> Negation() {
    if (++depth_ > kDeepestNesting) throw Malformed{};
    std::unique_ptr<Node> node;
    if (IsKeyword("NOT")) {
      Advance();
      node = Join(Node::kNot, Negation(), nullptr);
    } else if (IsSymbol("(")) {
      Advance();
      node = Disjunction();
      Expect(IsSymbol(")"));
    } else {
      node = Predicate();
    }
    --depth_;
    return node;
  }

  std::unique_ptr<Node> Predicate() {
    auto node = std::make_unique<Node>();
    node->subject = TakeOperand();
    if (IsKeyword("NOT")) {
      Advance();
      node->negated = true;
      if (!IsKeyword("BETWEEN") && !IsKeyword("IN")) throw Malformed{};
    }
    if (IsKeyword("BETWEEN")) {
      Advance();
      node->kind = Node::kBetween;
      node->low = TakeOperand();
      // This AND belongs to BETWEEN and is consumed here, so Conjunction sees only an AND that
      // follows the upper bound.
      Expect(IsKeyword("AND"));
      node->high = TakeOperand();
    } else if (IsKeyword("IN")) {
      Advance();
      node->kind = Node::kIn;
      Expect(IsSymbol("("));
      if (!IsSymbol(")")) {
        node->list.push_back(TakeOperand());
        while (IsSymbol(",")) {
          Advance();
          node->list.push_back(TakeOperand());
        }
      }
      Expect(IsSymbol(")"));
    } else {
      constexpr std::string_view kComparisons[] = {"=", "<>", "!=", "<", ">", "<=", ">="};
      if (token_.kind != Token::kSymbol || std::ranges::count(kComparisons, token_.text) == 0) {
        throw Malformed{};
      }
      node->kind = Node::kCompare;
      // Copied before Advance, which overwrites the token.
      node->op = token_.text;
      Advance();
      node->low = TakeOperand();
    }
    return node;
  }

  // The count runs over the whole text, as one parser reads all its clauses.
  Operand TakeOperand() {
    if (++operands_ > kMostOperands) throw Malformed{};
    Operand operand;
    if (IsSymbol("-") || IsSymbol("+")) {
      const bool negative = IsSymbol("-");
      Advance();
      if (token_.kind != Token::kNumber) throw Malformed{};
      // Cannot overflow: the lexer's numbers run from 0 to the largest 64-bit value.
      operand.number = negative ? -token_.number : token_.number;
    } else if (token_.kind == Token::kNumber) {
      operand.number = token_.number;
    } else if (token_.kind == Token::kText) {
      operand = {Operand::kText, token_.text};
    } else if (token_.kind == Token::kName && !IsReserved(token_.text)) {
      operand = {Operand::kProperty, token_.text};
    } else {
      throw Malformed{};
    }
    Advance();
    return operand;
  }

  Lexer lexer_;
  Token token_;
  int depth_ = 0;
  int operands_ = 0;
};

}  // namespace

std::optional<RoomFilter> RoomFilter::Parse(std::string_view text) {
  if (text.size() > kLongestFilter) return std::nullopt;
  RoomFilter filter;
  try {
    Parser parser(text);
    // A text of nothing but spaces ends up here too, as an empty one does.
    if (parser.AtEnd()) filter.clauses_.push_back(nullptr);
    while (!parser.AtEnd()) {
      // Tested before the next clause is read: eight pass, the start of a ninth fails the filter.
      if (filter.clauses_.size() == kMostClauses) return std::nullopt;
      filter.clauses_.push_back(parser.Clause());
    }
  } catch (const Malformed&) {
    return std::nullopt;
  }
  return filter;
}

// Defined here, where Node is complete; the header only declares it, and a unique_ptr cannot
// delete an incomplete type.
RoomFilter::RoomFilter(RoomFilter&&) noexcept = default;
RoomFilter& RoomFilter::operator=(RoomFilter&&) noexcept = default;
RoomFilter::~RoomFilter() = default;

bool RoomFilter::Matches(size_t clause, const Json& properties) const {
  // An index past ClauseCount() throws std::out_of_range.
  const std::unique_ptr<Node>& node = clauses_.at(clause);
  return !node || node->Evaluate(properties) == Truth::kTrue;
}

}  // namespace korvel::standin
