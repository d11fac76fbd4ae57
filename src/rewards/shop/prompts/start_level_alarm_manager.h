#pragma once

#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

// The prompts before certain levels. Not built yet: no level has one.
class StartLevelAlarmManager : public Unique<StartLevelAlarmManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // True when a prompt is showing; `call_back` then runs when it closes.
  bool CheckLevel(int /*season_id*/, int /*level_id*/, const QString& /*level_num*/,
                  const Action& /*call_back*/) {
    return false;
  }
  // Ends the prompt that showed, running what waited for it.
  void OnFinish() {}
};

}  // namespace korvel
