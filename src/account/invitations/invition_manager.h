#pragma once

#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

// Shares the player's invitation, and thanks the player on the return to the game.
class InvitionManager : public Unique<InvitionManager> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString sharePic MEMBER SharePic REQUIRED)

 public:
  // Unshaped, for other apps.
  static QString ShareText();

  // Registers the player first if need be; without `force_register` it skips the share instead.
  // `callback` runs once the thanks are answered, or when nothing is shared. A new share takes the
  // place of one that is still waiting.
  void ShareBtnClick(const QString& stage_name, Action callback, bool force_register = true);

  QString SharePic;

 private:
  void OnPause(bool paused) override;
  void Share();
  void OnReturnFromShare();
  void OnInviteCancelOrFinish();

  bool pause_for_share_ = false;
  Action invite_callback_;
  QString stage_name_;
};

}  // namespace korvel
