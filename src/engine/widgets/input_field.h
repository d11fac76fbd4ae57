#pragma once

#include "engine/scene/component.h"

namespace korvel {

// Text that the player types, in logical order. The kit's Field gives it an editor and a face. Its
// objectName is what the driver calls it.
class InputField : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(FieldBase)
  Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
  Q_PROPERTY(QString placeholder MEMBER placeholder_ WRITE SetPlaceholder NOTIFY lookChanged)
  Q_PROPERTY(ContentType contentType MEMBER content_type_ WRITE SetContentType NOTIFY lookChanged)
  Q_PROPERTY(bool multiLine MEMBER multi_line_ WRITE SetMultiLine NOTIFY lookChanged)

 public:
  enum class ContentType { Standard, IntegerNumber, EmailAddress };
  Q_ENUM(ContentType)

  const QString& Text() const { return text_; }
  // Drops what the content type does not allow. Where digits are data, Persian ones become ASCII.
  void SetText(const QString& text);
  const QString& Placeholder() const { return placeholder_; }
  void SetPlaceholder(const QString& shaped_text);
  ContentType GetContentType() const { return content_type_; }
  void SetContentType(ContentType type);
  void SetMultiLine(bool multi_line);

 signals:
  void textChanged();
  void lookChanged();

 private:
  bool Allows(QChar c) const;

  QString text_;
  QString placeholder_;
  ContentType content_type_ = ContentType::Standard;
  bool multi_line_ = false;
};

}  // namespace korvel
