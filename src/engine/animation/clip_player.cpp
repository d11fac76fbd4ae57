#include "engine/animation/clip_player.h"

#include <QQmlInfo>

namespace korvel {

void ClipPlayer::Play(const QString& name) {
  Stop();
  current_ = findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
  if (!current_) {
    qmlWarning(this) << "no clip named " << name;
  } else if (IsActive()) {
    QMetaObject::invokeMethod(current_, "start");
  }
}

void ClipPlayer::Stop() {
  if (current_) QMetaObject::invokeMethod(current_, "stop");
}

bool ClipPlayer::IsPlaying() const { return current_ && current_->property("running").toBool(); }

}  // namespace korvel
