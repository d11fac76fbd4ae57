/*
 * Builds serialized streams from small pieces: number and text encoders at the bottom, records
 * with their leading type byte above them, and Stream to add the header, a library and the end
 * record. Nothing checks that the pieces fit together, so tests can also build broken streams.
 * Callers choose the object ids, but 2 belongs to the library.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

// The records of an MS-NRBF stream, for tests to join into streams of their own.
namespace korvel::stream {

inline QByteArray Byte(int value) { return QByteArray(1, static_cast<char>(value)); }

template <class Number>
QByteArray Bare(Number value) {
  QByteArray bytes(sizeof value, 0);
  qToLittleEndian(value, bytes.data());
  return bytes;
}
inline QByteArray Int(int value) { return Bare(value); }

inline QByteArray Text(const QByteArray& utf8) {
  QByteArray length;
  qsizetype rest = utf8.size();
  // Seven bits go into each byte, lowest first, with 0x80 set on all but the last. A length of 300
  // becomes 0xAC 0x02.
  for (; rest >= 0x80; rest >>= 7) length += Byte(rest % 0x80 + 0x80);
  return length + Byte(rest) + utf8;
}

struct Member {
  QByteArray name;
  int kind = 2;  // Any object.
  // Extra bytes that some kinds need; a primitive member puts its type here.
  QByteArray type_details = {};
};
inline Member Primitive(const QByteArray& name, int type) { return {name, 0, Byte(type)}; }
inline Member IntMember(const QByteArray& name) { return Primitive(name, 8); }

// These four are followed by their members or elements.
inline QByteArray Class(int id, const QByteArray& name, const QList<Member>& members) {
  // The format lists the names first, then the kinds, then the details, so each run is gathered
  // separately.
  QByteArray names, kinds, details;
  for (const Member& member : members) {
    names += Text(member.name);
    kinds += Byte(member.kind);
    details += member.type_details;
  }
  // The last number is the id of the library record that Stream writes.
  return Byte(5) + Int(id) + Text(name) + Int(members.size()) + names + kinds + details + Int(2);
}
inline QByteArray SameClassAs(int described_by, int id) {
  // The stream wants the new id first, the reverse of the parameter order.
  return Byte(1) + Int(id) + Int(described_by);
}
inline QByteArray Objects(int id, int length) { return Byte(16) + Int(id) + Int(length); }
inline QByteArray Ints(int id, int length) { return Byte(15) + Int(id) + Int(length) + Byte(8); }

inline QByteArray String(int id, const QByteArray& utf8) { return Byte(6) + Int(id) + Text(utf8); }
inline QByteArray Ref(int id) { return Byte(9) + Int(id); }
inline QByteArray Null() { return Byte(10); }
inline QByteArray Nulls(int count) { return Byte(14) + Int(count); }
// Holds only a reference to its array, so the caller must add the array items_id as well.
inline QByteArray List(int id, int items_id, int size) {
  return Class(id, "List`1", {{"_items"}, IntMember("_size")}) + Ref(items_id) + Int(size);
}

// Its root is the object 1.
inline QByteArray Stream(const QByteArray& records) {
  // After the type byte come the root id 1, the header id -1 and the version 1.0.
  const QByteArray header = Byte(0) + Int(1) + Int(-1) + Int(1) + Int(0);
  const QByteArray library = Byte(12) + Int(2) + Text("Game");
  return header + library + records + Byte(11);
}

}  // namespace korvel::stream
