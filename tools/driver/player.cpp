/*
 * Plays through a Driver as a person would, choosing what to press from what can be reached. The
 * methods hand Until a goal and often an action, and it looks, acts and waits until the goal holds
 * or patience runs out. An action may run many times before that, so it has to bear being repeated
 * or failing.
 */
#include "driver/player.h"

#include <stdexcept>

#include "board/level/level_manager.h"
#include "board/level_select/level_menu.h"
#include "board/tutorial/learn_manager.h"
#include "core/game/game_manager.h"
#include "core/menus/menu_manager.h"
#include "core/profile/profile.h"

namespace korvel {
namespace {

constexpr double kGlanceTime = 0.2;
// With 0.2 seconds a glance, this gives up after 60 seconds of waiting.
constexpr int kMostGlances = 300;

bool IsOn(const QString& menu) {
  const MenuBase* top = MenuManager::Instance->GetActiveMenu();
  return top && top->ClassName() == menu;
}

// The arrow that turns the level select toward the page of the player's level, while it shows the
// player's season.
QString ArrowTowards(const GameProfileClass& progress) {
  const LevelMenu* menu = LevelMenu::Instance;
  if (!menu || GameManager::Instance->SelectedSeasonDb.SeasonId != progress.SeasonId) return {};
  // Integer division: levels 0 to kPageSize - 1 are on page 0.
  const int page = progress.LevelId / LevelMenu::kPageSize;
  if (page == menu->Page()) return {};
  return page > menu->Page() ? "NextLevelPage" : "PreviousLevelPage";
}

}  // namespace

QStringList Player::WayToCurrentLevel() {
  const GameProfileClass& progress = CurrentProfile().Game;
  // The order matters: TapAny presses the first of these that is reachable, so the nearest step to
  // the level comes first. OpenLevelSelect relies on the level's own button being at the front.
  return {QString("CallBtn#%1").arg(progress.LevelId),
          ArrowTowards(progress),
          QString("SeasonClickBtn#%1").arg(progress.SeasonId),
          "NextMapBtn",
          "PlayGameBtn",
          "NewAccount",
          "OnRejectClick",
          "OnCancelClick"};  // A prompt before the level: no rating, no pack.
}

void Player::OpenCurrentLevel() {
  Until(
      "the level", [] { return IsOn("LevelManager"); }, [&] { TapAny(WayToCurrentLevel()); });
}

void Player::OpenLevelSelect() {
  Until(
      "the level's button", [&] { return Sees(WayToCurrentLevel().front()); },
      [&] { TapAny(WayToCurrentLevel().sliced(1)); });
}

void Player::GetThroughLesson() {
  const LearnManager& learn = *LearnManager::Instance;
  Until(
      "the lesson's end", [&] { return !learn.IsTeaching(); },
      [&] {
        if (learn.HandDrawer->IsActive()) Form(learn.HandDrawer->TracedWord());
        TapAny({"OnContinueClick", "Hint", "ShuffleChars", "ShopBtn", "ExtraWordBtnClick"});
      });
}

void Player::Form(const QString& word) {
  // The goal does the swiping itself and is reached once a swipe could be made, whether or not the
  // board takes the word.
  Until("the letters of " + word, [&] { return driver_.Swipe(word).isEmpty(); });
}

void Player::BuyHint() {
  Until("the hint button", [&] { return TapAny({"Hint"}); });
}

void Player::ClaimJar() {
  Until(
      "the claim button", [&] { return TapAny({"ClaimBtnClick"}); },
      [&] { TapAny({"ExtraWordBtnClick"}); });
  Until(
      "the board", [] { return IsOn("LevelManager"); }, [&] { TapAny({"ExitExtra"}); });
}

void Player::WinLevel() {
  GetThroughLesson();
  while (!Board().IsFinished()) FormNextAnswer();
  Until("the victory", [&] { return Sees("BackFinishBtn"); });
}

void Player::LeaveVictory() {
  Until(
      "the map", [] { return !IsOn("LevelManager"); }, [&] { TapAny({"BackFinishBtn"}); });
  GetThroughAward();
}

void Player::GetThroughAward() {
  Until(
      "the award's end", [] { return !IsOn("SeasonAwardPanel"); },
      [&] { TapAny({"ContinueHandelBtn"}); });
}

void Player::PlayCurrentLevel() {
  OpenCurrentLevel();
  WinLevel();
  LeaveVictory();
}

void Player::FormNextAnswer() {
  const LevelManager& board = Board();
  const auto is_found = [&](const QString& word) {
    return std::ranges::count(board.Words().FoundAnswers(), word) > 0;
  };
  // There must be an answer left to find, as the result is dereferenced unchecked; WinLevel calls
  // this only while the board is unfinished.
  const QString word = *std::ranges::find_if_not(board.Words().Design().Words, is_found);
  Until(
      word + " to be taken", [&] { return is_found(word); }, [&] { driver_.Swipe(word); });
}

void Player::Until(const QString& goal, const std::function<bool()>& reached,
                   const std::function<void()>& act) {
  for (int glance = 0; glance < kMostGlances; ++glance) {
    // Tested before anything is done, so a goal that already holds costs no frame.
    if (reached()) return;
    // A message or the shop is dealt with in place of the action, which waits for a later glance.
    if (IsOn("MessageMenu")) {
      TapAny({"OnCancelClick", "OnOkClick"});
    } else if (IsOn("ShopMenu")) {  // Looked at, and left: this player buys nothing.
      driver_.Back();
    } else if (act) {
      act();
    }
    driver_.Wait(kGlanceTime);
  }
  throw std::runtime_error(
      ("Waited in vain for " + goal + "\nOn screen: " + ToJson(driver_.Report())).toStdString());
}

// Looks for reachable buttons once, since each look walks the whole scene.
bool Player::TapAny(const QStringList& buttons) {
  const std::vector<QString> reachable = driver_.Report().buttons;
  const auto found = std::ranges::find_first_of(buttons, reachable);
  // The order of the given names decides, not that on screen. Tap looks for the button anew, and
  // its failure counts as not tapped.
  return found != buttons.end() && driver_.Tap(*found).isEmpty();
}

bool Player::Sees(const QString& button) const {
  return std::ranges::count(driver_.Report().buttons, button) > 0;
}

}  // namespace korvel
