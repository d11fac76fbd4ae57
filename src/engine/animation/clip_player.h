#pragma once

#include "engine/scene/component.h"

namespace korvel {

// Plays the QML animations declared inside it, one at a time, by their objectName. Hiding stops it.
//
//   ClipPlayer { id: player; SequentialAnimation { objectName: "Open"; ... } }
class ClipPlayer : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // From its beginning, cutting off the clip that is playing. Does nothing while hidden.
  Q_INVOKABLE void Play(const QString& name);
  Q_INVOKABLE void Stop();
  bool IsPlaying() const;

 private:
  void OnDisable() override { Stop(); }

  QPointer<QObject> current_;
};

}  // namespace korvel
