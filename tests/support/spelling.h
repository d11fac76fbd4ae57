#pragma once

#include <QString>
#include <set>

#include "board/level/design_rules.h"
#include "core/content/content.h"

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

// The words of the levels: every answer, wheel word and jar word of every season, and the words
// that every jar takes.
inline std::set<QString> LevelWords() {
  std::set<QString> words;
  const GameInfoDatabase info = LoadGameInfo();
  words.insert(info.GlobalExtraWord.begin(), info.GlobalExtraWord.end());
  for (int season = 0; season < std::ssize(info.Seasons); ++season) {
    const SeasonDatabase database = LoadSeasonDatabase(season).value();
    words.insert(database.ExtraWords.begin(), database.ExtraWords.end());
    for (const SeasonLevelClass& level : database.Levels) {
      for (const DesignClass& design : level.Designs) {
        words.insert(design.Words.begin(), design.Words.end());
        words.insert(design.MainWord);
      }
    }
  }
  return words;
}

}  // namespace korvel
