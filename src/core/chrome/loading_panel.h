#pragma once

#include "engine/widgets/blocker.h"
#include "engine/widgets/label.h"

namespace korvel {

// Covers the screen and locks the back key. It is one flag, not a count: the first Hide ends it.
class LoadingPanel : public Blocker {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isOnline MEMBER IsOnline)
  Q_PROPERTY(korvel::Label* label MEMBER Label REQUIRED)

 public:
  static inline QPointer<LoadingPanel> Instance;
  static inline QPointer<LoadingPanel> OnlineInstance;  // The one that online screens show.

  void Show();
  void Show(const QString& text);  // Ignored while the panel is shown.
  void Hide();
  bool Running() const { return IsActive(); }

  bool IsOnline = false;  // Keeps the back key locked even when something else releases it.
  korvel::Label* Label = nullptr;

 private:
  void componentComplete() override;
  void OnLateFrame() override;
};

}  // namespace korvel
