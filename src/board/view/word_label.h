#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/label.h"

namespace korvel {

// The band behind the word being built. It grows with the word and takes the colour of the result.
class WordLabel : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Label* label MEMBER label_ REQUIRED)
  Q_PROPERTY(QList<double> wordLabelSize MEMBER wordLabelSize REQUIRED)
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
  Q_PROPERTY(QColor normalColor MEMBER NormalColorLabel REQUIRED)
  Q_PROPERTY(QColor notFoundColor MEMBER WordNotFoundColorLabel REQUIRED)
  Q_PROPERTY(QColor foundColor MEMBER WordFoundColorLabel REQUIRED)
  Q_PROPERTY(QColor duplicatedColor MEMBER WordDuplicatedColorLabel REQUIRED)
  Q_PROPERTY(QColor extraColor MEMBER WordExtraColorLabel REQUIRED)

 public:
  void BeginWord();
  void FitLetters(qsizetype count);
  // The result stays for a moment, unless another word begins.
  void EndWord();

  const QColor& Color() const { return color_; }
  void SetColor(const QColor& color);

  QList<double>
      wordLabelSize;  // Its width for one letter, for two, and so on. At rest it has none.
  QColor NormalColorLabel;
  QColor WordNotFoundColorLabel;
  QColor WordFoundColorLabel;
  QColor WordDuplicatedColorLabel;
  QColor WordExtraColorLabel;

 signals:
  void colorChanged();

 private:
  void OnEnable() override { ColortextInputBackToNormal(); }
  void ColortextInputBackToNormal();

  Label* label_ = nullptr;
  QColor color_;
};

}  // namespace korvel
