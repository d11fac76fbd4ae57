/*
 * Wraps Qt's and OpenSSL's encoding, digest, key derivation and cipher calls in functions that
 * keep nothing between calls. Failure comes back as a value: an empty optional, or an empty array
 * from the key derivation, so callers must check before using a result.
 */
#include "engine/data/crypto.h"

#include <openssl/evp.h>

#include <QCryptographicHash>
#include <memory>

namespace korvel {
namespace {

const unsigned char* Bytes(const QByteArray& data) {
  return reinterpret_cast<const unsigned char*>(data.constData());
}

// The non-const data() detaches a shared array first, so writing through this pointer leaves other
// copies alone.
unsigned char* WritableBytes(QByteArray& data) {
  return reinterpret_cast<unsigned char*>(data.data());
}

// OpenSSL takes int lengths, so data must stay below 2 GiB.
int Size(const QByteArray& data) { return static_cast<int>(data.size()); }

}  // namespace

QString ToBase64(const QString& text) { return QString::fromLatin1(text.toUtf8().toBase64()); }

std::optional<QByteArray> FromBase64(const QString& text) {
  constexpr int kGroupSize = 4;
  // "QUI=" passes, while "QUI" has three characters and is refused. Empty text passes and gives
  // empty bytes, not nothing.
  if (text.size() % kGroupSize != 0) return std::nullopt;  // Qt would take a text that was cut.
  const auto result =
      QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  return result ? std::optional(result.decoded) : std::nullopt;
}

QString Md5Hex(const QString& text) {
  return QString::fromLatin1(
      QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QByteArray Pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int iterations,
                          int key_size) {
  QByteArray key(key_size, '\0');
  const bool ok = PKCS5_PBKDF2_HMAC_SHA1(password.constData(), Size(password), Bytes(salt),
                                         Size(salt), iterations, key_size, WritableBytes(key));
  return ok ? key : QByteArray();
}

std::optional<QByteArray> Aes128Cbc(CipherDirection direction, const QByteArray& data,
                                    const QByteArray& key, const QByteArray& iv) {
  if (key.size() != kAesBlockSize || iv.size() != kAesBlockSize ||
      data.size() % kAesBlockSize != 0) {
    return std::nullopt;
  }
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  QByteArray result(data.size() + kAesBlockSize, '\0');  // OpenSSL asks for a spare block.
  int written = 0;
  // Padding is turned off before any data goes in. With it on, decryption would hold back the last
  // block for a final call, and none is made here.
  const bool ok =
      context &&
      EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv),
                        direction == CipherDirection::kEncrypt) &&
      EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
      EVP_CipherUpdate(context.get(), WritableBytes(result), &written, Bytes(data), Size(data));
  // For 32 bytes of data the buffer has 48 and 32 are written, so the spare block is cut off.
  return ok ? std::optional(result.first(written)) : std::nullopt;
}

}  // namespace korvel
