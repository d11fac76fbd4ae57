#pragma once

#include "engine/widgets/blocker.h"

namespace korvel {

// A screen or popup on the menu stack. It fills the canvas and takes the touches meant for whatever
// lies under it.
class MenuBase : public Blocker {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(bool destroyWhenClosed MEMBER DestroyWhenClosed)
  Q_PROPERTY(bool disableMenusUnderneath MEMBER DisableMenusUnderneath)
  Q_PROPERTY(bool unwindsStack MEMBER UnwindsStack)
  Q_PROPERTY(bool page MEMBER IsPage)
  Q_PROPERTY(bool coversMenusUnderneath MEMBER CoversMenusUnderneath)

 public:
  MenuBase();

  Q_INVOKABLE virtual void OnBackPressed() { Pop(); }

  // The name of its C++ class, which is also the name of its template.
  virtual QString ClassName() const = 0;

  bool DestroyWhenClosed = false;
  // Hides the menus below, down to and including the next one that has this flag too.
  bool DisableMenusUnderneath = false;
  // For a page that the player keeps coming back to: opened again, it closes whatever was opened
  // since, so that the stack does not grow with every round trip.
  bool UnwindsStack = false;
  // A page lies under the top bar; anything else over it, with the popups.
  bool IsPage = false;
  // For a menu whose own opaque picture fills the canvas from its first frame to its last: while it
  // shows, the menus below stay active but are left out of the frame, so that the renderer does
  // not draw them and what loops on them redraws nothing.
  bool CoversMenusUnderneath = false;

 protected:
  static QString UnqualifiedName(const QMetaObject& type);
  static void CreateFromTemplate(const QString& class_name);

  void Push();
  void Pop();  // Only from the top of the stack.

 private:
  friend class MenuManager;

  virtual void ForgetInstance() = 0;
  void SetLeftOut(bool left_out);

  bool left_out_ = false;
  qreal opacity_when_drawn_ = 1;
};

// Gives the menu class T its one instance: a copy of T's template, made when it is first opened or
// asked for (or one that the scene holds).
template <class T, class Base = MenuBase>
class Menu : public Base {
 public:
  static inline QPointer<T> Instance;

  static void Open() { Get().Push(); }

  // The instance, made hidden from the template when there is none yet. A template that does not
  // build is a fault of the game, and ends it.
  static T& Get() {
    if (!Instance) MenuBase::CreateFromTemplate(MenuBase::UnqualifiedName(T::staticMetaObject));
    if (!Instance) qFatal("No menu %s", T::staticMetaObject.className());
    return *Instance;
  }

  static void Close() {
    if (Instance) Instance->Pop();
  }

  QString ClassName() const final { return MenuBase::UnqualifiedName(T::staticMetaObject); }

 protected:
  void componentComplete() override {
    Instance = static_cast<T*>(this);
    Base::componentComplete();
  }

 private:
  void ForgetInstance() final { Instance.clear(); }
};

// A page, shown and hidden without animation.
template <class T>
class SimpleMenu : public Menu<T> {
 public:
  static void Show() { Menu<T>::Open(); }
  static void Hide() { Menu<T>::Close(); }
};

}  // namespace korvel
