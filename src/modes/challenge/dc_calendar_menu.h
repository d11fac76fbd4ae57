#pragma once

#include <QDate>
#include <QVariantList>

#include "core/menus/menu.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace korvel {

class DCAchivement;

// The home of the daily challenge: the Persian month's grid with the stars of each day played,
// today's panel with its steps and stars, the month's medals, and the button that plays on.
class DcCalendarMenu : public SimpleMenu<DcCalendarMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Label* monthLabel MEMBER MonthLabel REQUIRED)
  Q_PROPERTY(korvel::Label* todayLabel MEMBER TodayLabel REQUIRED)
  Q_PROPERTY(korvel::Button* playBtn MEMBER PlayBtn REQUIRED)
  Q_PROPERTY(korvel::DCAchivement* achivementHelper MEMBER AchivementHelper)
  // Each: {"shown", "day", "stars" (0 to 3), "today"}.
  Q_PROPERTY(QVariantList cells READ Cells NOTIFY changed)
  Q_PROPERTY(int stepCount READ StepCount NOTIFY changed)
  Q_PROPERTY(int stepsDone READ StepsDone NOTIFY changed)
  Q_PROPERTY(int todayStars READ TodayStars NOTIFY changed)
  Q_PROPERTY(bool stepLeft READ StepLeft NOTIFY changed)
  Q_PROPERTY(bool showsToday READ ShowsToday NOTIFY changed)

 public:
  // Opens the calendar at today's month.
  static void Active();
  // Today's date as the panels show it: the Persian month's name and the day, shaped.
  static QString TodayText();

  Q_INVOKABLE void NextMonthBtn();
  Q_INVOKABLE void PastMonthBtn();
  Q_INVOKABLE void PlayTodayEventBtn();
  // Back to the main menu, unless the calendar is locked.
  Q_INVOKABLE void HomeBtn();
  void OnBackPressed() override;

  const QVariantList& Cells() const { return cells_; }
  int StepCount() const;
  int StepsDone() const;
  int TodayStars() const;
  bool StepLeft() const;
  bool ShowsToday() const { return month_offset_ == 0; }

  Label* MonthLabel = nullptr;
  Label* TodayLabel = nullptr;
  Button* PlayBtn = nullptr;
  DCAchivement* AchivementHelper = nullptr;

 signals:
  void changed();

 private:
  static QDate Today();
  void Init();
  void LoadCalendar(int add_month);
  void CheckShowLearn();
  void LockMenu(bool is_lock);

  QVariantList cells_;
  int month_offset_ = 0;
};

}  // namespace korvel
