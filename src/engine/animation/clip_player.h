#pragma once

#include <QStringList>

#include "engine/scene/component.h"

namespace korvel {

// Plays the QML animations declared inside it, one at a time, by their objectName, and others after
// them in the order they were queued. Hiding stops it.
//
//   ClipPlayer { id: player; SequentialAnimation { objectName: "Open"; ... } }
class ClipPlayer : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // From its beginning, cutting off the clip that is playing and dropping those queued. Does
  // nothing while hidden.
  Q_INVOKABLE void Play(const QString& name);
  // Once the clip that is playing and those queued before it have ended, or at once when none is
  // left; nothing while hidden. A clip that loops forever never ends by itself: only Play or Stop
  // take it off.
  Q_INVOKABLE void Queue(const QString& name);
  // Stops the clip that is playing and drops those queued.
  Q_INVOKABLE void Stop();
  bool IsPlaying() const;
  Q_INVOKABLE bool IsPlaying(const QString& name) const;  // That clip, not one queued after it.
  const QStringList& Queued() const { return queued_; }

 private slots:
  void PlayNext();

 private:
  void OnDisable() override { Stop(); }
  QObject* Find(const QString& name);
  void Start(QObject* clip);

  QPointer<QObject> current_;
  QMetaObject::Connection on_finished_;
  QStringList queued_;
};

}  // namespace korvel
