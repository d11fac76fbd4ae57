/*
 * Takes a bundle apart into named files, and holds the helpers for names, checksums and versions.
 * Parse() looks at the size and the opening bytes, then walks the rest with a Reader that compares
 * each length with what is left before taking anything. The first thing that does not fit refuses
 * the whole, and a bundle is returned only when its last byte is accounted for.
 */
#include "engine/bundles/bundle.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <set>

namespace korvel {
namespace {

constexpr char kMagic[] = "KVBUNDLE";
// Without the closing zero that sizeof counts: 9 - 1 = 8.
constexpr qsizetype kMagicSize = sizeof kMagic - 1;
constexpr quint8 kVersion = 1;
constexpr qsizetype kLongestName = 96;

// Reads the bundle front to back, failing on the first byte that is missing.
class Reader {
 public:
  explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}

  // The bytes 2C 01 read as a quint16 give 300. When too few are left, the result is empty and at_
  // stays put.
  template <class T>
  std::optional<T> Number() {
    if (Left() < qsizetype(sizeof(T))) return {};
    const T value = qFromLittleEndian<T>(bytes_.constData() + at_);
    at_ += sizeof(T);
    return value;
  }
  std::optional<QByteArray> Bytes(qsizetype count) {
    // Compared with what is left, not by adding to at_, so that a huge count cannot overflow.
    if (count < 0 || Left() < count) return {};
    QByteArray taken = bytes_.sliced(at_, count);
    at_ += count;
    return taken;
  }
  qsizetype Left() const { return bytes_.size() - at_; }

 private:
  // Only a reference, so the bytes must outlive the reader.
  const QByteArray& bytes_;
  qsizetype at_ = 0;
};

std::optional<Bundle> Fail(QString* why, const QString& reason) {
  if (why) *why = reason;
  return std::nullopt;
}

}  // namespace

std::optional<Bundle> Bundle::Parse(const QByteArray& bytes, QString* why) {
  if (bytes.size() > kMostBytes) return Fail(why, "too large");
  if (!bytes.startsWith(kMagic)) return Fail(why, "not a bundle");
  Reader reader(bytes);
  (void)reader.Bytes(kMagicSize);
  const std::optional<quint8> version = reader.Number<quint8>();
  // A missing version byte is an empty optional, which is unequal too.
  if (version != kVersion) return Fail(why, "a version of another form");
  const std::optional<quint16> count = reader.Number<quint16>();
  if (!count || *count > kMostFiles) return Fail(why, "a count of files beyond reason");

  Bundle bundle;
  std::set<QString> names;
  // A count of 0 gives a bundle without files, provided nothing follows it.
  for (int i = 0; i < *count; ++i) {
    const std::optional<quint16> name_size = reader.Number<quint16>();
    const std::optional<QByteArray> name_bytes =
        name_size ? reader.Bytes(*name_size) : std::nullopt;
    if (!name_bytes) return Fail(why, "cut short");
    const QString name = QString::fromUtf8(*name_bytes);
    // Names are compared exactly, so "a.png" and "A.png" are two files.
    if (!IsPlainFileName(name) || !names.insert(name).second) {
      return Fail(why, "a file name that is not plain, or twice");
    }
    const std::optional<quint32> size = reader.Number<quint32>();
    std::optional<QByteArray> data = size ? reader.Bytes(qsizetype(*size)) : std::nullopt;
    // A size of 0 is no failure: it gives an empty file.
    if (!data) return Fail(why, "cut short");
    bundle.files.emplace_back(name, std::move(*data));
  }
  if (reader.Left() != 0) return Fail(why, "bytes after its last file");
  return bundle;
}

// The pointer leads into files, and holds only as long as the bundle lives and files is unchanged.
const QByteArray* Bundle::File(const QString& name) const {
  for (const auto& [file_name, data] : files) {
    if (file_name == name) return &data;
  }
  return nullptr;
}

bool IsPlainFileName(const QString& name) {
  // Two dots are refused anywhere, even in "a..b". A name of 96 characters passes and one of 97
  // does not.
  if (name.isEmpty() || name.size() > kLongestName || name.contains("..")) return false;
  return std::ranges::all_of(name, [](QChar c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

std::uint32_t Crc32(const QByteArray& bytes) {
  // Built once, at the first call: entry n is what eight single-bit steps make of n, so the loop
  // below can take a whole byte at a time.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < entries.size(); ++n) {
      std::uint32_t c = n;
      for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  // Begins and ends with all bits flipped, so no bytes at all give 0.
  std::uint32_t crc = 0xFFFFFFFFU;
  for (const char byte : bytes) crc = table[(crc ^ std::uint8_t(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFU;
}

QString VersionHashOf(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Takes capitals as well, though VersionHashOf() writes small letters. BundleCache lowers them for
// its paths.
bool IsVersionHash(const QString& text) {
  return text.size() == 32 && std::ranges::all_of(text, [](QChar c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
         });
}

}  // namespace korvel
