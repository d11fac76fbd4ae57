/*
 * Converts stored designs and saved logs into the form a level is played in, replacing log values
 * that do not fit the design.
 */
#include "board/level/design_rules.h"

#include <algorithm>

namespace korvel {

QString WordCharReplacer(QString word) { return word.replace(kAlefWithMadda, kAlef); }

std::vector<QString> SortByCol(std::vector<QString> words, int col_count) {
  std::ranges::stable_sort(words, {}, &QString::size);
  std::vector<QString> dealt(words.size());
  auto next = words.begin();
  // Five words in two columns: the three shortest go to slots 0, 2 and 4, the other two to 1 and
  // 3. Each slot is visited once, so `next` never passes the end.
  for (int column = 0; column < col_count; ++column) {
    for (int slot = column; slot < std::ssize(dealt); slot += col_count) dealt[slot] = *next++;
  }
  return dealt;
}

DesignClass PrepareDesign(const DesignClass& design, const std::vector<QString>& label_words) {
  DesignClass prepared{.MainWord = WordCharReplacer(design.MainWord),
                       .FirstShuffle = WordCharReplacer(design.FirstShuffle),
                       .Words = label_words,
                       .PlayVoice = design.PlayVoice};
  for (QString& word : prepared.Words) word = WordCharReplacer(word);
  return prepared;
}

int PlayedDesignIndex(const std::vector<int>& level_logs, int level_id, int design_count) {
  const int logged = level_id < std::ssize(level_logs) ? level_logs[level_id] : 0;
  return logged >= 0 && logged < design_count ? logged : 0;
}

std::vector<int> RestorableWords(const std::vector<int>& log, int word_count) {
  std::vector<int> ids;
  for (const int id : log) {
    // Stops one short of the full count: of four words at most three come back, and of one word
    // none.
    if (std::ssize(ids) + 1 >= word_count) break;
    if (id >= 0 && id < word_count && std::ranges::count(ids, id) == 0) ids.push_back(id);
  }
  return ids;
}

}  // namespace korvel
