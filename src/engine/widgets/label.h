#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QQuickItem>

namespace korvel {

// Text that is already shaped and in visual order. The kit's Label draws it.
class Label : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(LabelBase)
  Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
  Q_PROPERTY(QString displayText READ DisplayText NOTIFY textChanged)
  Q_PROPERTY(bool latinDigits MEMBER latin_digits_ NOTIFY textChanged)
  Q_PROPERTY(int fontSize READ FontSize WRITE SetFontSize NOTIFY fontSizeChanged)
  Q_PROPERTY(QColor color MEMBER color_ WRITE SetColor NOTIFY colorChanged)

 public:
  const QString& Text() const { return text_; }
  void SetText(const QString& text);
  // Nominal: each label has its own factor from this to pixels.
  int FontSize() const { return font_size_; }
  void SetFontSize(int size);
  void SetColor(const QColor& color);

  // The text as Qt must be given it to leave its order alone. Numbers are drawn in Persian digits,
  // except within Latin words and when `latinDigits` is set.
  QString DisplayText() const;

 signals:
  void textChanged();
  void fontSizeChanged();
  void colorChanged();

 private:
  QString text_;
  bool latin_digits_ = false;
  int font_size_ = 32;
  QColor color_;
};

}  // namespace korvel
