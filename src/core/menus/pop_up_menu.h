#pragma once

#include "core/menus/menu.h"
#include "engine/animation/tween.h"

namespace korvel {

// A menu whose panel scales in and out. While it does, it takes no answer and no further close.
class PopUpMenuBase : public MenuBase {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QQuickItem* rootObject MEMBER RootObject REQUIRED)

 public:
  void OnBackPressed() override { CloseMenu(); }

  void ShowMenu() { Show(/*is_init=*/false); }
  // Plays the show animation of a popup that is already on the stack.
  void ShowInitMenu() { Show(/*is_init=*/true); }
  // `on_close` runs after the next close that completes, even when this call is ignored.
  void CloseMenu(Action on_close = {}, bool force_close = false);
  bool Tweening() const { return tween_.IsActive() || closing_; }

  QQuickItem* RootObject = nullptr;

 protected:
  void Show(bool is_init);
  // Ends a running show or close at once, as a close.
  void CutAnimationShort();
  virtual void OnClose();

 private:
  void StartShowAnim();

  Tween tween_;
  bool closing_ = false;
  Action on_close_callback_;
};

// A popup that answers one callback: true for OK, false for cancel and the back key.
class PopUpDialogBoxMenuBase : public PopUpMenuBase {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using Answer = std::function<void(bool ok)>;

  void OnBackPressed() override { OnCancelClick(); }

  using PopUpMenuBase::ShowMenu;
  void ShowMenu(Answer callback, Action on_close, bool close_on_ok,
                bool lock_cancel_and_back = false, bool is_init = false);

  // The callback runs before the close starts, so it may open another menu or close this one.
  Q_INVOKABLE void OnOkClick();
  Q_INVOKABLE void OnCancelClick();

  // While set, its cancel and the back key do nothing. A close clears it.
  bool LockCancelAndBack() const { return lock_cancel_and_back_; }
  void SetLockCancelAndBack(bool lock) { lock_cancel_and_back_ = lock; }

  Answer Callback;

 protected:
  // Ends the previous showing, if there is one, so that whoever waits for its close hears of it.
  void MakeWay();
  void AnswerAndStay(bool ok);
  void OnClose() override;

 private:
  void GiveAnswer(bool ok, bool close);

  Action on_close_;
  bool close_on_ok_ = true;
  bool close_is_due_ = false;  // While the callback of an answer that closes is running.
  bool lock_cancel_and_back_ = false;
};

template <class T>
class PopUpMenu : public Menu<T, PopUpMenuBase> {};

template <class T>
class PopUpDialogBoxMenu : public Menu<T, PopUpDialogBoxMenuBase> {
 public:
  // The usual way to open a dialog popup.
  static void InitAndShowMenu(PopUpDialogBoxMenuBase::Answer callback, Action on_close,
                              bool close_on_ok, bool lock_cancel_and_back = false) {
    T::Open();
    if (!T::Instance) return;
    T::Instance->ShowMenu(std::move(callback), std::move(on_close), close_on_ok,
                          lock_cancel_and_back, /*is_init=*/true);
  }
};

}  // namespace korvel
