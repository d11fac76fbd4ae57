#pragma once

#include "core/menus/menu.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/picture.h"
#include "online/rooms/room_service_controller.h"

namespace korvel {

// How to find an opponent: a random one of the main event, a friend, or a player found by name.
class MatchMakeMenu : public SimpleMenu<MatchMakeMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* modeSelectionPanel MEMBER ModeSelectionPanel REQUIRED)
  Q_PROPERTY(korvel::Picture* characterPosition MEMBER CharacterPosition REQUIRED)
  Q_PROPERTY(korvel::ClipPlayer* animationMatchMakePanel MEMBER AnimationMatchMakePanel REQUIRED)

 public:
  // Takes the page off the stack at once, wherever it lies.
  static void Withdraw();

  Q_INVOKABLE void RandomMatchBtn();
  // Seeks a random opponent of the main event; the search screen shows meanwhile.
  void MatchMake();
  Q_INVOKABLE void FriendsMatchBtn();
  Q_INVOKABLE void SearchUserBtn();
  Q_INVOKABLE void CloseBtn() { OnBackPressed(); }
  void OnBackPressed() override;

  QQuickItem* ModeSelectionPanel = nullptr;
  Picture* CharacterPosition = nullptr;
  ClipPlayer* AnimationMatchMakePanel = nullptr;

 private:
  void OnEnable() override;
  Routine Closing();
  void OnMatchMade(RoomCtrlResultEnum result, const QString& err_code);
  void OnMatchMakeInit(RoomCtrlResultEnum result, const QString& err_code);

  bool closing_ = false;
};

}  // namespace korvel
