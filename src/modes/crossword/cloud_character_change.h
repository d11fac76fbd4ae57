#pragma once

#include "engine/animation/clip_player.h"
#include "engine/scene/component.h"

namespace korvel {

// The cloud that hides a new character's arrival: it covers the stage, lets the swap run under it
// after a second, and clears after one more. The back key waits meanwhile.
class CloudCharacterChange : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::ClipPlayer* cloudAnim MEMBER CloudAnim REQUIRED)

 public:
  static constexpr double kCoverSeconds = 1;
  static constexpr double kClearSeconds = 1;

  void StartCloud(Action action);
  bool Running() const { return running_; }

  ClipPlayer* CloudAnim = nullptr;
  Action Callback;

 private:
  void RunAction();
  void Finish();

  bool running_ = false;
};

}  // namespace korvel
