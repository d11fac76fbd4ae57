#pragma once

#include "engine/animation/clip_player.h"

namespace korvel {

// The curtain between screens. The leaving screen raises a flag and closes it; the screen that the
// flag names is shown behind it and opens it again. Touches and the back key wait until then.
class CloudHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::ClipPlayer* cloudAnim MEMBER cloudAnim REQUIRED)

 public:
  void OpenCloud();
  void CloseCloud();

  // The ends of the two clips.
  Q_INVOKABLE void ExitSetThroughAnimation();
  Q_INVOKABLE void OnCloudOpenBackHandle();

  ClipPlayer* cloudAnim = nullptr;
  bool MapExit = false;
  bool MapEnter = false;
  bool PlusEnter = false;

 private:
  enum class State { kUnused, kOpen, kClosed };

  State state_ = State::kUnused;
};

}  // namespace korvel
