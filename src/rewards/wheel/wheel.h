#pragma once

#include <QString>
#include <functional>

#include "engine/core/event.h"
#include "engine/data/record.h"

namespace korvel {

// What the rest of the game may ask of the daily wheel of fortune and the free-coins menu.

// What the start reply holds for the daily wheel and the free-coins menu.
struct WheelStartSection {
  double tehran_day_end = 0;  // In the seconds of the reply's ts.
  QString r;                  // The free-coins menu's promotion button.
  KORVEL_RECORD(WheelStartSection, tehran_day_end, r)
};

// Whether today's spin is still open, by the start reply's Tehran times, which the wheel keeps;
// `video_ads_active` offers a second spin for a video.
bool IsDailyWheelDue(double tehran_now, double tehran_day_end, bool video_ads_active);
// The message queue's turn for the wheel: its popup, while today's spin is still open, and
// otherwise only `on_close`. `answer` hears the popup's OK or cancel.
void ShowDailyWheel(std::function<void(bool ok)> answer, Action on_close, bool close_on_ok);

// The free-coins menu, and its promotion button as the start reply configures it.
void ShowFreeCoinsMenu();
void ConfigureFreeCoinsMenu(const QString& promotion);

}  // namespace korvel
