/*
 * Drives child animations through their meta-objects, by the names "start", "stop" and "running".
 * Start connects the clip's finished signal to PlayNext, which is how the queue moves on.
 */
#include "engine/animation/clip_player.h"

#include <QQmlInfo>

namespace korvel {

void ClipPlayer::Play(const QString& name) {
  Stop();
  // Stop has already run, so an unknown name gives a warning and leaves nothing playing.
  if (QObject* clip = Find(name); clip && IsActive()) Start(clip);
}

void ClipPlayer::Queue(const QString& name) {
  QObject* clip = Find(name);
  if (!clip || !IsActive()) return;
  if (IsPlaying()) {
    queued_.append(name);
  } else {
    Start(clip);
  }
}

void ClipPlayer::Stop() {
  queued_.clear();
  disconnect(on_finished_);
  if (current_) QMetaObject::invokeMethod(current_, "stop");
}

// `current_` stays set after a clip ends, so the animation itself is asked.
bool ClipPlayer::IsPlaying() const { return current_ && current_->property("running").toBool(); }

bool ClipPlayer::IsPlaying(const QString& name) const {
  return IsPlaying() && current_->objectName() == name;
}

// An animation says that it has finished only when it ran to its end, not when it was stopped.
void ClipPlayer::PlayNext() {
  // A queued name without a clip is skipped, so it does not hold up those behind it.
  while (!queued_.isEmpty()) {
    if (QObject* clip = Find(queued_.takeFirst())) {
      Start(clip);
      return;
    }
  }
}

QObject* ClipPlayer::Find(const QString& name) {
  QObject* clip = findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
  if (!clip) qmlWarning(this) << "no clip named " << name;
  return clip;
}

void ClipPlayer::Start(QObject* clip) {
  // Drops the connection to the clip before, so that only the current one can move the queue on.
  disconnect(on_finished_);
  current_ = clip;
  on_finished_ = connect(clip, SIGNAL(finished()), this, SLOT(PlayNext()));
  QMetaObject::invokeMethod(clip, "start");
}

}  // namespace korvel
