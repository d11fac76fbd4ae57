/*
 * Turns text into base64 cipher text and back, with a key derived from the password and the SaltK
 * setting, and the VIK setting as the initialization vector. En pads before RunCipher and encodes
 * after it; De decodes before it and strips the padding after. Derived keys stay in runtime state.
 */
#include "core/profile/abc.h"

#include <map>

#include "core/settings/settings.h"
#include "engine/core/runtime.h"
#include "engine/data/crypto.h"

namespace korvel {
namespace {

constexpr int kIterations = 1000;
// In bytes: 128 / 8 = 16.
constexpr int kKeySize = ABC::KLength / 8;

// Deriving a key is slow by design, and the crossword saves after every word.
struct DerivedKeys {
  std::map<std::pair<QString, QString>, QByteArray> by_password_and_salt;
};

std::optional<QByteArray> RunCipher(CipherDirection direction, const QByteArray& data,
                                    const QString& password) {
  const Settings& settings = Settings::Get();
  // A new pair gets an empty entry here, which the derivation below fills in place through the
  // reference.
  QByteArray& key = Runtime::State<DerivedKeys>().by_password_and_salt[{password, settings.SaltK}];
  if (key.isEmpty())
    key = Pbkdf2HmacSha1(password.toUtf8(), settings.SaltK.toUtf8(), kIterations, kKeySize);
  return Aes128Cbc(direction, data, key, settings.VIK.toUtf8());
}

}  // namespace

std::optional<QString> ABC::En(const QString& value, const QString& password) {
  // Padded with zeros to whole blocks: 20 bytes become 32, while 16 stay 16.
  QByteArray plain = value.toUtf8();
  while (plain.size() % kAesBlockSize != 0) plain.append('\0');
  const std::optional<QByteArray> cipher = RunCipher(CipherDirection::kEncrypt, plain, password);
  if (!cipher) return std::nullopt;
  return QString::fromLatin1(cipher->toBase64());
}

std::optional<QString> ABC::De(const QString& value, const QString& password) {
  const std::optional<QByteArray> cipher = FromBase64(value);
  if (!cipher) return std::nullopt;
  std::optional<QByteArray> plain = RunCipher(CipherDirection::kDecrypt, *cipher, password);
  if (!plain) return std::nullopt;
  while (plain->endsWith('\0')) plain->chop(1);
  // Zeros that ended the text itself go with the padding, but the explicit size keeps those inside
  // it.
  return QString::fromUtf8(plain->constData(), plain->size());
}

}  // namespace korvel
