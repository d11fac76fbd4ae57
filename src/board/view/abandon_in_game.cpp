/*
 * Scales the leave-the-level popup in and out and answers the back key for it. Scaling goes
 * through ScaleTo, whose single tween_ also tells BackFunctionAbandon to ignore the key while a
 * movement runs.
 */
#include "board/view/abandon_in_game.h"

#include "board/level/level_manager.h"
#include "core/menus/menu_manager.h"

namespace korvel {
namespace {

constexpr double kScaleTime = 0.5;
constexpr double kOvershoot = 1;

}  // namespace

void AbandonInGame::popUp() {
  if (Board().IsFinished()) return;
  SetActive(true);
  root->setScale(0);
  ScaleTo(1, OutBack(kOvershoot));
}

void AbandonInGame::ExitPopUp() {
  // No press lands while it shrinks; OnDisable enables it again for the next showing.
  root->setEnabled(false);
  ScaleTo(0, InBack(kOvershoot)).OnComplete(this, [this] { SetActive(false); });
}

Tween& AbandonInGame::ScaleTo(double scale, const QEasingCurve& curve) {
  // A tween still running would pull the scale against the new one.
  tween_.Kill();
  tween_ = Tween::Scale(root, scale, kScaleTime).Ease(curve).Essential();
  return tween_;
}

void AbandonInGame::BackFunctionAbandon() {
  if (Board().IsFinished() || tween_.IsActive()) return;
  if (IsActive()) {
    ExitPopUp();
  } else if (MenuManager::Instance->IsTopMenu(&Board())) {
    popUp();
  }
}

void AbandonInGame::AbandonBtn() {
  if (Board().IsFinished()) return ExitPopUp();  // By a swipe that ended under the popup.
  Board().Leave();
  SetActive(false);
}

void AbandonInGame::OnDisable() {
  PagePopup::OnDisable();
  tween_.Kill();
  root->setEnabled(true);
  SetActive(false);
}

}  // namespace korvel

#include "moc_abandon_in_game.cpp"
