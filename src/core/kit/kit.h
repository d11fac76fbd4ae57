#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace korvel {

// What the kit's QML needs of the game: its texts, its shaper and its click.
class Kit : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  // A row of the text table, by its member's name.
  Q_INVOKABLE QString text(const QString& member) const;
  Q_INVOKABLE QString shape(const QString& persian) const;
  Q_INVOKABLE void click() const;
};

}  // namespace korvel
