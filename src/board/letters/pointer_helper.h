#pragma once

#include "board/letters/main_char.h"

namespace korvel {

// Follows the finger, and reports the letters it enters and leaves while a word is being built.
class PointerHelper : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  static inline QPointer<PointerHelper> Manager;

  void OnEnterMainChar(MainChar* main_char);
  void OnExitMainChar();

 private:
  void OnCreate() override { Manager = this; }
  void OnStart() override;
  void OnDisable() override { OnCreatingWordFinished(); }
  void OnCreatingWordStart(MainChar* origin) { last_main_char_ = origin; }
  void OnCreatingWordFinished() { last_main_char_.clear(); }
  void UpdatePointHelperPosition(QPointF world);

  QPointer<MainChar> last_main_char_;  // Null unless a word is being built.
};

}  // namespace korvel
