#pragma once

#include <QString>
#include <vector>

#include "core/content/design_class.h"

namespace korvel {

// What a word swiped on the board did.
enum class WordOutcome {
  Found,        // An answer, found now.
  FoundBefore,  // An answer found already, or a word the level counts as found before it began.
  Extra,        // No answer, but one of the level's extra words.
  TooShort,     // No answer, and shorter than the shortest that the level takes.
  NotAWord,     // None of these.
};

struct WordResult {
  WordOutcome outcome = WordOutcome::NotAWord;
  int word_id = -1;         // The answer, for Found; for FoundBefore, -1 when it is no answer.
  bool level_done = false;  // Every answer is found now.
  bool operator==(const WordResult&) const = default;
};

// The rules of a level beyond its answers, all as the wheel forms words.
struct WordRules {
  // A word of two letters or more that is shorter than this and no answer is too short; a single
  // letter is a slip of the finger.
  int shortest = 0;
  std::vector<QString> extra_words;
  // Words that count as found before the level began, such as the earlier rounds' of a match.
  std::vector<QString> found_earlier;
};

// The state of one level on the board: its design, the answers as the tiles show them, and the
// answers found, in the order found. Every mode plays through it; the board draws it.
class WordBoard {
 public:
  WordBoard() = default;
  // `labels` are the answers as the tiles show them, one for each of the design's words (the
  // design's words are as the wheel forms them).
  WordBoard(DesignClass design, std::vector<QString> labels, WordRules rules = {});

  // What `word` does: an answer not found yet is found from now on. Where a design holds an answer
  // twice, each swipe of it finds the next.
  WordResult Try(const QString& word);
  // Counts an answer found without a swipe: one put back from a saved log, or one that crossing
  // words have filled. False, changing nothing, for an id out of range or an answer found already.
  bool MarkFound(int word_id);
  // Takes back an answer found, which is then to be found again: a lesson that asks for another
  // word does so.
  void Forget(int word_id);

  const DesignClass& Design() const { return design_; }
  int WordCount() const { return static_cast<int>(design_.Words.size()); }
  bool HasWord(int word_id) const { return word_id >= 0 && word_id < WordCount(); }
  // The answer as the wheel forms it, and as the tiles show it; empty out of range.
  const QString& Answer(int word_id) const;
  const QString& Label(int word_id) const;
  const std::vector<QString>& Labels() const { return labels_; }
  // A crossword's tiles show the letters that its crossings share.
  void SetLabels(std::vector<QString> labels);

  const std::vector<int>& Found() const { return found_; }
  std::vector<QString> FoundAnswers() const;
  int FoundCount() const { return static_cast<int>(found_.size()); }
  bool IsFound(int word_id) const;
  bool IsFoundAnswer(const QString& word) const;
  bool Done() const { return !design_.Words.empty() && FoundCount() == WordCount(); }

 private:
  DesignClass design_;
  std::vector<QString> labels_;
  WordRules rules_;
  std::vector<int> found_;
};

}  // namespace korvel
