#pragma once

#include "engine/animation/clip_player.h"
#include "engine/scene/unique.h"

namespace korvel {

// A panel of the online home that offers a free or a paid match, checks the coins for the fee and
// plays the search. It seeks no match itself, and takes no coin.
class RandomMatchMakeMenu : public Unique<RandomMatchMakeMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* modeSelectionPanel MEMBER ModeSelectionPanel REQUIRED)
  Q_PROPERTY(QQuickItem* gameCostPanel MEMBER GameCostPanel REQUIRED)
  Q_PROPERTY(QQuickItem* freeGamePanel MEMBER FreeGamePanel REQUIRED)
  Q_PROPERTY(QQuickItem* findingMatchRandom MEMBER FindingMatchRandom REQUIRED)
  Q_PROPERTY(QQuickItem* findMatchFriend MEMBER FindMatchFriend REQUIRED)
  Q_PROPERTY(korvel::ClipPlayer* matchMakeAnimation MEMBER MatchMakeAnimation REQUIRED)

 public:
  Q_INVOKABLE void SelectGameMode(bool is_free_game);
  Q_INVOKABLE void SelectFreeGame() { SelectGameMode(true); }
  Q_INVOKABLE void SelectPaidGame() { SelectGameMode(false); }
  // The fee is the button's id.
  Q_INVOKABLE void SelectCost(int fee);
  Q_INVOKABLE void MatchMake(bool is_free_game);
  Q_INVOKABLE void StartFreeGame() { MatchMake(true); }
  Q_INVOKABLE void CancelFindMatch();
  Q_INVOKABLE void ExitMatchMake();
  Q_INVOKABLE void FriendMatch() {}

  QQuickItem* ModeSelectionPanel = nullptr;
  QQuickItem* GameCostPanel = nullptr;
  QQuickItem* FreeGamePanel = nullptr;
  QQuickItem* FindingMatchRandom = nullptr;
  QQuickItem* FindMatchFriend = nullptr;
  ClipPlayer* MatchMakeAnimation = nullptr;
  bool FindMatch = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace korvel
