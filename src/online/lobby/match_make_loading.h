#pragma once

#include "core/menus/menu.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/picture.h"

namespace korvel {

// The search for an opponent, which the back key does not end: the search ends it, or a dialog of
// its failure does.
class MatchMakeLoading : public SimpleMenu<MatchMakeLoading> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::ClipPlayer* matchMakeAnimation MEMBER MatchMakeAnimation REQUIRED)
  Q_PROPERTY(korvel::Picture* playerAvatar MEMBER PlayerAvatar REQUIRED)

 public:
  // Takes the screen off the stack at once, wherever it lies.
  static void Withdraw();

  void OnBackPressed() override {}
  // Each turn of the search, as the clip comes round.
  Q_INVOKABLE void SearchTurn();

  ClipPlayer* MatchMakeAnimation = nullptr;
  Picture* PlayerAvatar = nullptr;

 private:
  void OnEnable() override;
};

}  // namespace korvel
