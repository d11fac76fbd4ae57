#pragma once

#include <QString>
#include <optional>

namespace korvel {

// The game's own Persian texts. texts.inc lists them and tells which come back already shaped.
class LanguageManager {
 public:
  enum class Texts {
#define KORVEL_TEXT(member, kind, text) member,
#include "core/text/texts.inc"
#undef KORVEL_TEXT
  };

  LanguageManager() = delete;

  // Empty for a value outside the enumeration.
  static QString GetText(Texts text);

  // For QML, which names a text by its member's name.
  static std::optional<Texts> Find(QStringView member_name);
};

using Texts = LanguageManager::Texts;

}  // namespace korvel
