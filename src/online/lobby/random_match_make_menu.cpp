/*
 * Switches between the panels of the match offer: the choice of mode, then the fee or the free
 * offer, then the search animation. Showing it puts the mode choice up, and hiding it clears all
 * five panels, so each showing starts from the same state. FindMatch is set while the search
 * plays.
 */
#include "online/lobby/random_match_make_menu.h"

#include "core/dialog/dialog.h"
#include "core/profile/profile.h"
#include "online/lobby/online_menu.h"

namespace korvel {

// It takes the place of the home's buttons, which come back when it goes.
void RandomMatchMakeMenu::OnEnable() {
  if (OnlineMenu* home = OnlineMenu::Instance) home->AnimationMenuHandler("ButtonBotOff");
  ModeSelectionPanel->setVisible(true);
  MatchMakeAnimation->Play("StartMatchMake");
}

void RandomMatchMakeMenu::OnDisable() {
  for (QQuickItem* panel :
       {ModeSelectionPanel, GameCostPanel, FreeGamePanel, FindingMatchRandom, FindMatchFriend}) {
    panel->setVisible(false);
  }
}

void RandomMatchMakeMenu::SelectGameMode(bool is_free_game) {
  ModeSelectionPanel->setVisible(false);
  (is_free_game ? FreeGamePanel : GameCostPanel)->setVisible(true);
}

void RandomMatchMakeMenu::SelectCost(int fee) {
  // Coins equal to the fee are enough: with a fee of 100, 100 coins pass and 99 bring the notice.
  if (CurrentProfile().Wallet.Coin < fee) return ShowNotice(Texts::Online_NotEnoughCoin);
  MatchMake(/*is_free_game=*/false);
}

void RandomMatchMakeMenu::MatchMake(bool /*is_free_game*/) {
  FindMatch = true;
  // Either offer may have led here, so both are hidden.
  FreeGamePanel->setVisible(false);
  GameCostPanel->setVisible(false);
  FindingMatchRandom->setVisible(true);
  MatchMakeAnimation->Play("RandomOpponentStart");
  MatchMakeAnimation->Queue("RandomOpponentFindingloop");
}

void RandomMatchMakeMenu::CancelFindMatch() {
  // The panels must be hidden before ExitMatchMake, which would otherwise find an offer visible
  // and step back to the mode choice instead of closing.
  for (QQuickItem* panel :
       {ModeSelectionPanel, GameCostPanel, FreeGamePanel, FindingMatchRandom, FindMatchFriend}) {
    panel->setVisible(false);
  }
  ExitMatchMake();
}

// Goes back one step at a time: from an offer to the mode choice, from anywhere else out of the
// panel, with the home's buttons brought back.
void RandomMatchMakeMenu::ExitMatchMake() {
  FindMatch = false;
  if (GameCostPanel->isVisible() || FreeGamePanel->isVisible()) {
    GameCostPanel->setVisible(false);
    FreeGamePanel->setVisible(false);
    ModeSelectionPanel->setVisible(true);
    return;
  }
  SetActive(false);
  if (OnlineMenu* home = OnlineMenu::Instance) home->AnimationMenuHandler("ButtonBotOn");
}

}  // namespace korvel

#include "moc_random_match_make_menu.cpp"
