#pragma once

#include <QString>
#include <optional>

namespace korvel {

// The game's one text cipher: AES-128-CBC with zero padding, written as base64. The servers and
// existing profiles fix the format. It keeps values from casual eyes and proves nothing: a wrong
// password gives meaningless text, not a failure.
class ABC {
 public:
  static constexpr int KLength = 128;

  // Nothing when the VIK setting is not one block long.
  static std::optional<QString> En(const QString& value, const QString& password);
  // Nothing, too, for a text that is not base64 of whole blocks.
  static std::optional<QString> De(const QString& value, const QString& password);
};

}  // namespace korvel
