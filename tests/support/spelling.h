#pragma once

#include <QString>

#include "board/level/design_rules.h"

namespace korvel {

// Whether the wheel's letters spell `word`, each used once. As the wheel spells them, alef with
// madda is swiped as alef.
inline bool CanBeFormed(const QString& word, const QString& letters) {
  QString left = WordCharReplacer(letters);
  for (const QChar letter : WordCharReplacer(word)) {
    const qsizetype at = left.indexOf(letter);
    if (at < 0) return false;
    left.remove(at, 1);
  }
  return true;
}

}  // namespace korvel
