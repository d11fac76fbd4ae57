#include "core/menus/pop_up_menu.h"

#include "core/menus/menu_manager.h"

namespace korvel {
namespace {

constexpr double kShowTime = 0.5;
constexpr double kShrinkTime = 0.3;
constexpr double kCloseTime = 0.4;
constexpr double kOvershoot = 0.8;

}  // namespace

void PopUpMenuBase::Show(bool is_init) {
  CutAnimationShort();
  if (!is_init) Push();
  StartShowAnim();
}

void PopUpMenuBase::CutAnimationShort() {
  if (Tweening()) OnClose();
}

void PopUpMenuBase::StartShowAnim() {
  RootObject->setScale(0);
  tween_ = Tween::Scale(RootObject, 1, kShowTime).Ease(OutBack(kOvershoot)).Essential();
}

void PopUpMenuBase::CloseMenu(Action on_close, bool force_close) {
  on_close_callback_ = std::move(on_close);
  if (Tweening() || !IsActive()) return;
  if (force_close) {
    OnClose();
    return;
  }
  closing_ = true;
  tween_ = Tween::Scale(RootObject, 0, kShrinkTime).Ease(InBack(kOvershoot)).Essential();
  Invoke(kCloseTime, &PopUpMenuBase::OnClose);
}

void PopUpMenuBase::OnClose() {
  CancelInvoke(&PopUpMenuBase::OnClose);
  closing_ = false;
  tween_.Kill();
  RootObject->setScale(1);  // One that stood on the stack twice is about to be seen again.
  // Not Pop(): a menu opened during the close would leave this one behind, shrunk to nothing.
  MenuManager::Instance->Withdraw(this);
  if (const Action callback = std::exchange(on_close_callback_, {})) callback();
}

void PopUpDialogBoxMenuBase::ShowMenu(Answer callback, Action on_close, bool close_on_ok,
                                      bool lock_cancel_and_back, bool is_init) {
  MakeWay();
  Callback = std::move(callback);
  on_close_ = std::move(on_close);
  close_on_ok_ = close_on_ok;
  lock_cancel_and_back_ = lock_cancel_and_back;
  Show(is_init);
}

void PopUpDialogBoxMenuBase::OnOkClick() {
  if (!Tweening()) GiveAnswer(true, close_on_ok_);
}

void PopUpDialogBoxMenuBase::OnCancelClick() {
  if (!Tweening() && !lock_cancel_and_back_) GiveAnswer(false, /*close=*/true);
}

void PopUpDialogBoxMenuBase::AnswerAndStay(bool ok) {
  if (!Tweening()) GiveAnswer(ok, /*close=*/false);
}

void PopUpDialogBoxMenuBase::GiveAnswer(bool ok, bool close) {
  close_is_due_ = close;
  if (const Answer callback = Callback) callback(ok);  // A copy: it may replace itself.
  if (!std::exchange(close_is_due_, false) || Tweening()) return;
  CloseMenu(std::exchange(on_close_, {}));
}

void PopUpDialogBoxMenuBase::MakeWay() {
  const Action displaced = std::exchange(on_close_, {});
  const bool was_answered = std::exchange(close_is_due_, false);
  if (!IsActive() && !Tweening()) return;
  was_answered ? OnClose() : CutAnimationShort();
  if (displaced) displaced();
}

void PopUpDialogBoxMenuBase::OnClose() {
  // A second entry on the stack shows the same question again, but it must not be answered twice.
  Callback = {};
  on_close_ = {};
  close_on_ok_ = true;
  lock_cancel_and_back_ = false;
  PopUpMenuBase::OnClose();
}

}  // namespace korvel

#include "moc_pop_up_menu.cpp"
