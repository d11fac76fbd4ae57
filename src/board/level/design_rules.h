#pragma once

#include <QString>
#include <vector>

#include "core/content/design_class.h"

// From a design as it is stored to a design as it is played.
namespace korvel {

inline constexpr QChar kAlef(0x0627);
inline constexpr QChar kAlefWithMadda(0x0622);

// The word as the wheel forms it: the wheel has no alef with madda.
QString WordCharReplacer(QString word);

// The words in slot order: dealt shortest first, column by column, where slot s lies in column
// s % col_count. Saved logs name words by slot, so words of equal length keep their order.
std::vector<QString> SortByCol(std::vector<QString> words, int col_count);

// The design as the wheel forms it, with `label_words` for its words.
DesignClass PrepareDesign(const DesignClass& design, const std::vector<QString>& label_words);

// The design that `level_logs` records for a level; the first, when it records none that exists.
int PlayedDesignIndex(const std::vector<int>& level_logs, int level_id, int design_count);

// The word ids of a saved log that can be put back: those in range, once each, and never all of
// them, since only finding a word ends a level.
std::vector<int> RestorableWords(const std::vector<int>& log, int word_count);

}  // namespace korvel
