#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace korvel {

// A data bundle: named files (pictures, sounds, descriptions) in one blob of our own form, which
// a server hands out and the game keeps. Nothing in one is ever run.
//
//   "KVBUNDLE" | version: u8 = 1 | count: u16 | count x {name: u16 length, UTF-8 | data: u32 size}
//
// Numbers are little-endian. Names are plain file names, each once. The stand-in packs them.
struct Bundle {
  static constexpr qsizetype kMostBytes = 8 << 20;
  static constexpr int kMostFiles = 64;

  // Nothing, and why, when the bytes are not a whole bundle of this form.
  static std::optional<Bundle> Parse(const QByteArray& bytes, QString* why = nullptr);

  // Null when it holds no such file.
  const QByteArray* File(const QString& name) const;

  std::vector<std::pair<QString, QByteArray>> files;
};

// Letters, digits, '_', '-' and '.', neither empty, nor beginning with a dot, nor climbing, and
// short: a name that can stand in a folder of ours as it is.
bool IsPlainFileName(const QString& name);

// The CRC-32 of zip and PNG.
std::uint32_t Crc32(const QByteArray& bytes);

// A version of a bundle: 32 hexadecimal digits, the text of 128 bits.
QString VersionHashOf(const QByteArray& bytes);
bool IsVersionHash(const QString& text);

}  // namespace korvel
