/*
 * Parses the stream in one pass into a map from id to object. After the header, Read takes
 * top-level records until the end record; objects written inside arrays and members go through the
 * same ReadObject. A slot therefore holds a plain value or a reference, never an object. Class
 * layouts are kept for later objects that name them by id. One budget covers objects, slots and
 * layout members, and a depth count bounds the recursion.
 */
#include "core/profile/legacy/nrbf/object_graph.h"

#include <optional>

#include "core/profile/legacy/nrbf/byte_reader.h"
#include "core/profile/legacy/nrbf/nrbf_limits.h"

namespace korvel::nrbf {
namespace {

constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 0;

// Left out: remote calls, and classes without member types, which only their program can read.
enum class RecordType : std::uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kSystemClass = 4,
  kClass = 5,
  kString = 6,
  kArray = 7,
  kTypedPrimitive = 8,
  kReference = 9,
  kNull = 10,
  kEnd = 11,
  kLibrary = 12,
  kShortNullRun = 13,
  kNullRun = 14,
  kPrimitiveArray = 15,
  kObjectArray = 16,
  kStringArray = 17,
};

// Cast straight from the stream's bytes, so the order must stay: kPrimitive is 0 and
// kPrimitiveArray 7.
enum class MemberKind : std::uint8_t {
  kPrimitive,
  kString,
  kObject,
  kSystemClass,
  kClass,
  kObjectArray,
  kStringArray,
  kPrimitiveArray,
};

// Numbered by position like MemberKind. ReadGeneralArray also relies on the order, as the shapes
// from kSingleOffset on carry lower bounds.
enum class ArrayShape : std::uint8_t {
  kSingle,
  kJagged,
  kRectangular,
  kSingleOffset,
  kJaggedOffset,
  kRectangularOffset,
};

// A primitive is written bare. Everything else is a record, which tells its own type.
using SlotType = std::optional<PrimitiveType>;

// The names and types run in parallel, with one entry in each for every member.
struct ClassLayout {
  QString name;
  QStringList member_names;
  std::vector<SlotType> member_types;
};

class GraphReader {
 public:
  explicit GraphReader(QByteArrayView bytes) : in_(bytes) {}

  // Needs an rvalue reader, because it moves the graph out.
  ObjectGraph Read() && {
    ReadHeader();
    for (RecordType type = NextRecord(); type != RecordType::kEnd; type = NextRecord()) {
      ReadObject(type);
    }
    return std::move(graph_);
  }

 private:
  void ReadHeader() {
    if (in_.ReadTag<RecordType>() != RecordType::kHeader) throw NrbfError("there is no header");
    graph_.root_id = in_.ReadInt();
    in_.ReadInt();  // The id of a remote call's headers.
    if (in_.ReadInt() != kMajorVersion || in_.ReadInt() != kMinorVersion) {
      throw NrbfError("the format's version is unknown");
    }
  }

  // Libraries only say where types come from, and are passed over.
  RecordType NextRecord() {
    for (;;) {
      const auto type = in_.ReadTag<RecordType>();
      if (type != RecordType::kLibrary) return type;
      in_.ReadInt();
      in_.ReadString();
    }
  }

  Reference ReadObject(RecordType type) {
    // Nested objects come back here through ReadSlots, so this bounds the call stack: a 65th level
    // throws.
    if (++depth_ > kMaxDepth) throw NrbfError("records nest too deeply");
    values_.Spend(1);
    // The object's own id comes first, also in kClassWithId, where the id of the object that
    // brought the layout follows.
    const int id = in_.ReadInt();
    // The body is read before the object is stored, so nested objects enter the map first. emplace
    // leaves an existing entry alone and reports it, which catches a repeated id.
    if (!graph_.objects.emplace(id, ReadObjectBody(type, id)).second) {
      throw NrbfError("two objects have the same id");
    }
    --depth_;
    return {id};
  }

  Object ReadObjectBody(RecordType type, int id) {
    switch (type) {
      case RecordType::kString:
        return in_.ReadString();
      case RecordType::kClass:
      case RecordType::kSystemClass: {
        // Stored before the members are read, since an object nested in them may already name this
        // layout. A std::map does not move its elements, so the reference holds while nested
        // classes add theirs.
        const ClassLayout& layout = layouts_.emplace(id, ReadLayout()).first->second;
        if (type == RecordType::kClass) in_.ReadInt();  // Its library.
        return ReadMembers(layout);
      }
      case RecordType::kClassWithId: {
        const auto layout = layouts_.find(in_.ReadInt());
        if (layout == layouts_.end()) throw NrbfError("a class was never described");
        return ReadMembers(layout->second);
      }
      case RecordType::kArray:
        return ReadGeneralArray();
      case RecordType::kPrimitiveArray: {
        // Read in its own statement: the length comes before the type in the stream, and C++ does
        // not fix the order in which arguments are evaluated.
        const int length = in_.ReadCount();
        return ReadElements(length, in_.ReadTag<PrimitiveType>());
      }
      case RecordType::kObjectArray:
      case RecordType::kStringArray:
        return ReadElements(in_.ReadCount(), std::nullopt);
      default:
        throw NrbfError("a record is unknown or out of place");
    }
  }

  ClassLayout ReadLayout() {
    ClassLayout layout{.name = in_.ReadString(), .member_names = {}, .member_types = {}};
    const int count = in_.ReadCount();
    // Each name takes at least one byte, so a count above the bytes left is refused before kinds
    // is allocated.
    in_.Require(count);
    values_.Spend(count);
    for (int i = 0; i < count; ++i) layout.member_names += in_.ReadString();
    std::vector<MemberKind> kinds(count);
    // The stream has all names, then all kinds, then the kinds' extra data, so these loops cannot
    // be merged.
    for (MemberKind& kind : kinds) kind = in_.ReadTag<MemberKind>();
    for (const MemberKind kind : kinds) layout.member_types.push_back(ReadSlotType(kind));
    return layout;
  }

  // Consumes the extra data that some kinds carry even when the result has no use for it, or the
  // next read would start in the wrong place. An empty result means that the slot holds a record.
  SlotType ReadSlotType(MemberKind kind) {
    switch (kind) {
      case MemberKind::kPrimitive:
        return in_.ReadTag<PrimitiveType>();
      case MemberKind::kPrimitiveArray:
        in_.ReadTag<PrimitiveType>();
        return {};
      case MemberKind::kSystemClass:
        in_.ReadString();
        return {};
      case MemberKind::kClass:
        in_.ReadString();
        in_.ReadInt();  // Its library.
        return {};
      case MemberKind::kString:
      case MemberKind::kObject:
      case MemberKind::kObjectArray:
      case MemberKind::kStringArray:
        return {};
    }
    throw NrbfError("a member's type is unknown");
  }

  ArrayObject ReadGeneralArray() {
    const auto shape = in_.ReadTag<ArrayShape>();
    if (shape > ArrayShape::kRectangularOffset) throw NrbfError("an array's shape is unknown");
    const int rank = in_.ReadCount();
    // The dimensions multiply into one flat length: 2 by 3 is read as 6 elements in a row.
    std::int64_t length = 1;
    // Capped just above what the budget allows, so that the product cannot overflow.
    for (int i = 0; i < rank; ++i) length = std::min(length * in_.ReadCount(), kMaxValues + 1);
    if (shape >= ArrayShape::kSingleOffset) {
      for (int i = 0; i < rank; ++i) in_.ReadInt();  // Lower bounds.
    }
    return ReadElements(length, ReadSlotType(in_.ReadTag<MemberKind>()));
  }

  ClassObject ReadMembers(const ClassLayout& layout) {
    const auto type_of = [&](std::size_t index) { return layout.member_types[index]; };
    return {layout.name, layout.member_names, ReadSlots(layout.member_names.size(), type_of)};
  }

  ArrayObject ReadElements(std::int64_t length, SlotType type) {
    return ReadSlots(length, [type](std::size_t) { return type; });
  }

  template <class TypeOf>
  std::vector<Slot> ReadSlots(std::int64_t count, TypeOf type_of) {
    // Charged before reading, so an oversized count fails before any slot is filled.
    values_.Spend(count);
    std::vector<Slot> read;
    // Counts slots and not records, since one run of nulls can fill several: in an array of 5, one
    // string and a run of 4 nulls end the loop.
    while (std::ssize(read) < count) {
      if (const SlotType primitive = type_of(read.size())) {
        read.emplace_back(in_.ReadPrimitive(*primitive));
      } else {
        AppendRecord(read, count - std::ssize(read));
      }
    }
    return read;
  }

  // Appends what one record stands for, which may be several slots but never more nulls than there
  // is room for.
  void AppendRecord(std::vector<Slot>& to, std::int64_t room) {
    const auto append_nulls = [&](int count) {
      if (count > room) throw NrbfError("a run of nulls overflows its array");
      // Relies on a default Slot being null.
      to.resize(to.size() + count);
    };
    switch (const RecordType type = NextRecord()) {
      case RecordType::kNull:
        return append_nulls(1);
      case RecordType::kShortNullRun:
        return append_nulls(in_.Read<std::uint8_t>());
      case RecordType::kNullRun:
        return append_nulls(in_.ReadCount());
      case RecordType::kReference:
        // The id is not looked up here, because its object may come later in the stream. Expansion
        // throws if it never came.
        return to.push_back(Reference{in_.ReadInt()});
      case RecordType::kTypedPrimitive:
        return to.push_back(in_.ReadPrimitive(in_.ReadTag<PrimitiveType>()));
      default:
        // An object written in place is stored under its id, and the slot gets only the reference,
        // as if the object stood elsewhere. ReadObjectBody throws for a type that is no object,
        // such as an end record in the middle of an array.
        return to.push_back(ReadObject(type));
    }
  }

  ByteReader in_;
  ObjectGraph graph_;
  std::map<int, ClassLayout> layouts_;  // By the id of the object that brought the description.
  Budget values_{kMaxValues};
  int depth_ = 0;
};

}  // namespace

ObjectGraph ReadObjectGraph(QByteArrayView bytes) { return GraphReader(bytes).Read(); }

}  // namespace korvel::nrbf
