#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace korvel {

inline constexpr int kAesBlockSize = 16;

// Standard base64 of a text's UTF-8 bytes.
QString ToBase64(const QString& text);
// Nothing for text that is not base64.
std::optional<QByteArray> FromBase64(const QString& text);

// Lower-case hexadecimal digest of a text's UTF-8 bytes.
QString Md5Hex(const QString& text);

QByteArray Pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int iterations,
                          int key_size);

enum class CipherDirection { kEncrypt, kDecrypt };

// Neither adds nor strips padding. Nothing unless the key and the vector are one block each and the
// data is whole blocks.
std::optional<QByteArray> Aes128Cbc(CipherDirection direction, const QByteArray& data,
                                    const QByteArray& key, const QByteArray& iv);

}  // namespace korvel
