/*
 * Sizes and colours the band; BeginWord() cancels the reset that EndWord() scheduled, which would
 * otherwise wipe the new word.
 */
#include "board/view/word_label.h"

namespace korvel {
namespace {

constexpr double kResultTime = 0.5;

}  // namespace

void WordLabel::BeginWord() {
  CancelInvoke(&WordLabel::ColortextInputBackToNormal);
  SetColor(NormalColorLabel);
  FitLetters(1);
}

// Index 0 is for one letter. A count of 0, or one past the list, keeps the present width.
void WordLabel::FitLetters(qsizetype count) { setWidth(wordLabelSize.value(count - 1, width())); }

void WordLabel::EndWord() { Invoke(kResultTime, &WordLabel::ColortextInputBackToNormal); }

void WordLabel::SetColor(const QColor& color) {
  if (std::exchange(color_, color) != color) emit colorChanged();
}

void WordLabel::ColortextInputBackToNormal() {
  label_->SetText({});
  SetColor(NormalColorLabel);
  setWidth(0);
}

}  // namespace korvel

#include "moc_word_label.cpp"
