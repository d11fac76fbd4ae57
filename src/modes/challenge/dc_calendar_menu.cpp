/*
 * Runs the daily challenge's calendar. Opening it resets the grid to today's month, shows the
 * welcome once, sets the top bar and then lets the medals play. The arrows move an offset counted
 * from today's month, and LoadCalendar rebuilds the cells from that month's saved log. Today's
 * steps and stars are read live from DCManager, so the view rereads them when changed is emitted.
 */
#include "modes/challenge/dc_calendar_menu.h"

#include "core/chrome/top_bar_handler.h"
#include "core/dialog/dialog.h"
#include "core/game/hub_services.h"
#include "core/menus/menu_manager.h"
#include "core/profile/storage_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/fa.h"
#include "core/text/language_manager.h"
#include "core/time/persian_calendar.h"
#include "modes/challenge/calendar_rules.h"
#include "modes/challenge/dc_achivement.h"
#include "modes/challenge/dc_manager.h"

namespace korvel {
namespace {

constexpr double kPopupSoundDelay = 0.1;
constexpr double kWelcomeDelay = 3;
constexpr int kWelcomed = 2;

QString MonthName(int month) {
  // Relies on the twelve month names following one another in Texts: month 1 is DC_M1 itself,
  // month 12 the eleventh after it.
  const int first = static_cast<int>(Texts::DC_M1);
  return Fa::faConvert(LanguageManager::GetText(static_cast<Texts>(first + month - 1)));
}

const DCManager& Challenge() { return *DCManager::Instance; }

}  // namespace

// The day's date, which also names its month's log, so that today's cell is the day logged.
QDate DcCalendarMenu::Today() { return DayDate(Challenge().TodayChallange.Date); }

QString DcCalendarMenu::TodayText() {
  const PersianDate today = ToPersian(Today());
  // Shaped text runs from the left: the day comes first in reading, at the right.
  return MonthName(today.month) + ' ' + QString::number(today.day);
}

void DcCalendarMenu::Active() {
  Show();
  DcCalendarMenu& calendar = Get();
  calendar.Init();
  calendar.CheckShowLearn();
  // The counter is shown, for the medals' prizes to be seen arriving.
  TopBarHandler::Instance->SetTopBar(/*setting=*/true, /*shop=*/true, /*online_shop=*/false);
  // The helper is an optional property, so a calendar without medals leaves it null.
  if (calendar.AchivementHelper) calendar.AchivementHelper->Active();
}

void DcCalendarMenu::Init() {
  month_offset_ = 0;
  LoadCalendar(0);
  TodayLabel->SetText(TodayText());
  PlayMusic(SoundEnum::MenuMusic);
  Invoke(kPopupSoundDelay, [] { PlayEffect(SoundEnum::DailyPopup); });
}

void DcCalendarMenu::LoadCalendar(int add_month) {
  // The offset is applied to today, not to the month on show: -1 is last month however the player
  // got there.
  const QDate shown = AddPersianMonths(Today(), add_month);
  const PersianDate month = ToPersian(shown);
  // The month first in reading, at the right, and then the year.
  MonthLabel->SetText(QString::number(month.year) + ' ' + MonthName(month.month));
  // Without this, each change of month would append another 42 cells to the old ones.
  cells_.clear();
  for (const CalendarCell& cell :
       MonthCells(Today(), add_month, DCManager::LoadMonthLog(month.year, month.month))) {
    cells_.append(QVariantMap{
        {"shown", cell.shown}, {"day", cell.day}, {"stars", cell.stars}, {"today", cell.today}});
  }
  emit changed();
}

int DcCalendarMenu::StepCount() const {
  return static_cast<int>(Challenge().TodayChallange.stps.size());
}

// The clamp keeps the panel within the day's steps: with 5 steps, a CurStepId of 7 reads as 5.
int DcCalendarMenu::StepsDone() const { return std::clamp(Challenge().CurStepId, 0, StepCount()); }

int DcCalendarMenu::TodayStars() const { return TodayPanelStars(StepsDone()); }

bool DcCalendarMenu::StepLeft() const { return Challenge().DcStepExist(); }

void DcCalendarMenu::NextMonthBtn() { LoadCalendar(++month_offset_); }

void DcCalendarMenu::PastMonthBtn() { LoadCalendar(--month_offset_); }

void DcCalendarMenu::PlayTodayEventBtn() {
  // With no step left the button only tells the player that today is finished.
  if (!StepLeft()) return ShowNotice(Texts::DC_EndToday);
  DCManager::Instance->CheckForStartNewStep();
}

void DcCalendarMenu::OnBackPressed() { AskHub(Hub().show_main_menu); }

void DcCalendarMenu::HomeBtn() {
  // OnBackPressed does not look at the lock itself, so the button has to.
  if (!MenuManager::Instance->LockBack()) OnBackPressed();
}

void DcCalendarMenu::CheckShowLearn() {
  if (StorageManager::Load(StorageManager::DcStartState, 0) == kWelcomed) return;
  // Saved before the dialog appears, so leaving during the delay does not bring the welcome back
  // next time.
  StorageManager::Save(StorageManager::DcStartState, kWelcomed);
  // Held through the three-second wait and the dialog, and released when the dialog closes, so the
  // player cannot start a step in between.
  LockMenu(true);
  Invoke(kWelcomeDelay, [this] {
    ShowDialog({.message = LanguageManager::GetText(Texts::DC_DailyInfo),
                .on_close = Weak(this, [this] { LockMenu(false); }),
                .title = LanguageManager::GetText(Texts::DC_WelcomeDaily)});
  });
}

void DcCalendarMenu::LockMenu(bool is_lock) {
  // Covers the back lock and the play button; the month arrows keep working.
  MenuManager::Instance->SetLockBack(is_lock);
  PlayBtn->SetInteractable(!is_lock);
}

}  // namespace korvel

#include "moc_dc_calendar_menu.cpp"
