#pragma once

#include "engine/animation/clip_player.h"
#include "engine/scene/unique.h"

namespace korvel {

// The curtain between screens. The leaving screen closes it and says what to show behind it; that
// screen opens it again. Touches and the back key wait until it is open.
class CloudHandler : public Unique<CloudHandler> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::ClipPlayer* cloudAnim MEMBER cloudAnim REQUIRED)

 public:
  void OpenCloud();
  // Once closed, calls `behind`, which shows the next screen.
  void CloseCloud(Action behind);

  // The ends of the two clips.
  Q_INVOKABLE void ExitSetThroughAnimation();
  Q_INVOKABLE void OnCloudOpenBackHandle();

  // The curtain is open and the back key free again.
  Event<> OnOpened;

  ClipPlayer* cloudAnim = nullptr;

 private:
  enum class State { kUnused, kOpen, kClosed };

  State state_ = State::kUnused;
  Action behind_;
};

}  // namespace korvel
