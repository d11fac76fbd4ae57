/*
 * Decides what a swiped word counts as and remembers which answers are found. An answer is known
 * by its index in the design's words, and the labels run parallel to that list. Try and MarkFound
 * both refuse an id that is already in `found_`, which is why Done can simply compare counts.
 */
#include "board/level/word_board.h"

#include <algorithm>

namespace korvel {
namespace {

// Returned by reference for ids out of range, so it has to outlive the call.
const QString kNone;

bool Holds(const std::vector<QString>& words, const QString& word) {
  return std::ranges::count(words, word) > 0;
}

}  // namespace

WordBoard::WordBoard(DesignClass design, std::vector<QString> labels, WordRules rules)
    : design_(std::move(design)), labels_(std::move(labels)), rules_(std::move(rules)) {
  // Pads or cuts to one label per word, so that Label can index with any valid id.
  labels_.resize(design_.Words.size());
}

WordResult WordBoard::Try(const QString& word) {
  if (Holds(rules_.found_earlier, word)) return {.outcome = WordOutcome::FoundBefore};
  int found_before = -1;
  for (int id = 0; id < WordCount(); ++id) {
    if (design_.Words[id] != word) continue;
    if (!IsFound(id)) {
      found_.push_back(id);
      return {.outcome = WordOutcome::Found, .word_id = id, .level_done = Done()};
    }
    // The search goes on, since the answer may occur again. With the same word at ids 1 and 4, the
    // first swipe finds 1, the second 4, and the third reports FoundBefore with id 1.
    if (found_before < 0) found_before = id;
  }
  if (found_before >= 0) return {.outcome = WordOutcome::FoundBefore, .word_id = found_before};
  if (Holds(rules_.extra_words, word)) return {.outcome = WordOutcome::Extra};
  if (word.size() > 1 && word.size() < rules_.shortest) return {.outcome = WordOutcome::TooShort};
  return {};
}

bool WordBoard::MarkFound(int word_id) {
  if (!HasWord(word_id) || IsFound(word_id)) return false;
  found_.push_back(word_id);
  return true;
}

void WordBoard::Forget(int word_id) { std::erase(found_, word_id); }

const QString& WordBoard::Answer(int word_id) const {
  return HasWord(word_id) ? design_.Words[word_id] : kNone;
}

const QString& WordBoard::Label(int word_id) const {
  return HasWord(word_id) ? labels_[word_id] : kNone;
}

void WordBoard::SetLabels(std::vector<QString> labels) {
  labels_ = std::move(labels);
  labels_.resize(design_.Words.size());
}

std::vector<QString> WordBoard::FoundAnswers() const {
  std::vector<QString> answers;
  for (const int id : found_) answers.push_back(design_.Words[id]);
  return answers;
}

bool WordBoard::IsFound(int word_id) const { return std::ranges::count(found_, word_id) > 0; }

bool WordBoard::IsFoundAnswer(const QString& word) const {
  return std::ranges::any_of(found_, [&](int id) { return design_.Words[id] == word; });
}

}  // namespace korvel
