#pragma once

#include "core/menus/page_popup.h"
#include "engine/animation/tween.h"

namespace korvel {

// Asks whether to leave the level. It is part of the board, not a menu, so the board hands it the
// back key.
class AbandonInGame : public PagePopup {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* root MEMBER root REQUIRED)

 public:
  // Ignored once the level is finished: leaving then would skip what the win brings.
  void popUp();
  Q_INVOKABLE void ExitPopUp();
  Q_INVOKABLE void AbandonBtn();
  void BackFunctionAbandon();

  QQuickItem* root = nullptr;

 private:
  void OnDisable() override;
  Tween& ScaleTo(double scale, const QEasingCurve& curve);

  Tween tween_;
};

}  // namespace korvel
