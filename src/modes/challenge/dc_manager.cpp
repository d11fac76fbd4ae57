/*
 * Runs one day of the daily challenge, from the menu button to the pay for a finished step.
 * StartDc asks the server for the day, the reply is compared with the day kept in the profile, and
 * Load resumes that day or begins a new one before the calendar menu opens. CheckForStartNewStep
 * hands the current step to ChallengeLevelManager, and OnStepFinished pays its coins and stars.
 * The step reached lives in the profile's DCLogClass, while stars go to a log of their own for the
 * Persian month, under its own storage key.
 */
#include "modes/challenge/dc_manager.h"

#include <array>

#include "board/board.h"
#include "core/analytics/analytics_manager.h"
#include "core/analytics/korvel_build_info.h"
#include "core/chrome/top_bar_handler.h"
#include "core/dialog/dialog.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/soomla_access.h"
#include "core/profile/storage_manager.h"
#include "core/requests/network_config.h"
#include "core/requests/server_access.h"
#include "core/settings/settings.h"
#include "core/time/persian_calendar.h"
#include "engine/core/runtime.h"
#include "modes/challenge/challenge.h"
#include "modes/challenge/daily_challenge_victory_panel.h"
#include "modes/challenge/dc_achivement.h"
#include "modes/challenge/dc_calendar_menu.h"

namespace korvel {
namespace {

DCLogClass& DayLog() { return CurrentProfile().Part<DCLogClass>(); }

}  // namespace

void DCManager::OnCreate() {
  AddLevelGreeting(this, {.opens_after = DailyChallengeOpensAfter,
                          .shown_key = StorageManager::DcStartState,
                          .text = Texts::DcActivated});
  ChallengeLevelManager::Instance->OnDCstepFinish.Add(this, [this](int step_id, bool) {
    // The signal also comes when another manager's level is being played; such a step must not
    // open this mode's panel.
    if (ChallengeLevelManager::Instance->CurManager != this) return;
    Invoke(kVictoryPanelDelay, [step_id] {
      // Steps count from 0 in the code and from 1 for the player, so finishing step 0 shows step 1
      // and its 6 coins.
      DailyChallengeVictoryPanel::Get().PopUpDailyChallengeVictory(step_id + 1, PriceOf(step_id),
                                                                   DcCalendarMenu::TodayText());
    });
  });
}

bool DCManager::IsDcUnlock() const {
  return CurrentProfile().Game.HasPassed(StartSeason, StartLevel);
}

void DCManager::StartDc() {
  if (!IsDcUnlock()) return ShowNotice(Texts::DC_DcAvailable);
  GetCurDayChallange();
}

void DCManager::GetCurDayChallange() {
  const HttpFields form = {
      {"order", "get"},
      {"reg", CurrentProfile().NewOnline.IsRegister() ? "1" : "0"},
      {"auth", Settings::Get().DcLabel},
  };
  ServerAccess::Instance->PhpRequest<DailyChallangeDataModel>(
      NetworkConfig::DailyChallangeUrl(), kRequestTimeOut,
      Weak(this, &DCManager::OnDayChallangeRecive), /*show_loading=*/true, form);
}

void DCManager::OnDayChallangeRecive(const std::optional<DailyChallangeDataModel>& result,
                                     bool status, bool http_error) {
  if (!status) {
    return ShowDialog({
        .message =
            LanguageManager::GetText(http_error ? Texts::ConnectionError : Texts::AnErrorOccurred),
        .type = http_error ? DialogBoxTypeEnum::NoInternet : DialogBoxTypeEnum::Retry,
        .callback = Weak(this,
                         [this](bool ok) {
                           if (ok) GetCurDayChallange();
                         }),
    });
  }
  // A missing result and a day that FinishableDay turns down both leave `day` empty, and so end in
  // the same notice.
  std::optional<DailyChallangeDataModel> day = result ? FinishableDay(*result) : std::nullopt;
  // A day before the one saved has been played and paid already.
  if (!day || OrderOfDay(day->Id, DayLog().CurDay.Id) == DayOrder::kEarlier) {
    return ShowNotice(Texts::DC_DcNotAvailable);
  }
  TodayChallange = std::move(*day);
  Load();
}

void DCManager::Load() {
  // A reference into the profile, so the assignment below changes the kept log itself and
  // SaveDCLog has the new day to write.
  DCCurDayLogClass& day = DayLog().CurDay;
  if (OrderOfDay(TodayChallange.Id, day.Id) == DayOrder::kSame) {
    // A negative saved step counts as 0, since StartStep uses CurStepId as an index.
    CurStepId = std::max(0, day.CurStepId);
  } else {
    day = {.Id = TodayChallange.Id, .CurStepId = 0};
    SaveDCLog();
    CurStepId = 0;
  }
  LoadCurMonthLog();
  DcCalendarMenu::Active();
  AnalyticsManager::DesignEvent("dc:DAU:" + KorvelBuildInfo::GetBuildInfo());
}

void DCManager::LoadCurMonthLog() {
  const QDate date = DayDate(TodayChallange.Date);
  CurMonthLogKey = DailyChallengeMonthKey(ToPersian(date));
  // Emptied before the key is looked up, so that a month with nothing saved does not go on with
  // the log loaded before it.
  CurMonthLog = {};
  if (!StorageManager::HasKey(CurMonthLogKey)) return;
  CurMonthLog =
      StorageManager::FromJson<DCLogMonthModel>(StorageManager::Decode(CurMonthLogKey, QString()))
          .value_or(DCLogMonthModel());
}

std::vector<DCDayLogModel> DCManager::LoadMonthLog(int persian_year, int persian_month) {
  // Day 1 stands in for the whole month. LoadCurMonthLog passes the full date instead, so the two
  // meet at one log only while the key leaves the day out.
  const QString key = DailyChallengeMonthKey({persian_year, persian_month, 1});
  if (!StorageManager::HasKey(key)) return {};
  const std::optional<DCLogMonthModel> month =
      StorageManager::FromJson<DCLogMonthModel>(StorageManager::Decode(key, QString()));
  return month ? month->Days : std::vector<DCDayLogModel>();
}

void DCManager::CheckForStartNewStep() {
  if (!DcStepExist()) return DcCalendarMenu::Active();
  StartStep();
}

void DCManager::StartStep() {
  DCStepClass step{.Data = TodayChallange.D.Data[CurStepId]};
  // DayLog and SaveDCLog go as functions, so the level manager can reach the profile's log and
  // save it at the moment it needs to.
  ChallengeLevelManager::Instance->StartCurlevel(*this, std::move(step), DayLog, SaveDCLog,
                                                 LevelManager::HintPrice, /*is_dc=*/true);
  TopBarHandler::Instance->SetTopBar(/*setting=*/true, /*shop=*/true, /*online_shop=*/false);
}

int DCManager::PriceOf(int step_id) {
  static constexpr std::array kPrices = {6, 9, 12, 17, 25};
  // Ids outside the table give 0: step 4 pays 25, step 5 and step -1 nothing. The victory panel
  // asks here too, so it shows the sum that OnStepFinished pays.
  return step_id >= 0 && step_id < std::ssize(kPrices) ? kPrices[step_id] : 0;
}

void DCManager::OnStepFinished(int step_id, int step_count) {
  SoomlaAccess::SetCoin(PriceOf(step_id), /*update_label=*/false, /*add=*/true);
  const int stars = DayStars(step_id, step_count);
  if (step_id + 1 == step_count) {
    AnalyticsManager::DesignEvent("dc:finish:v" + Runtime::Get().AppVersion());
  }
  // Today's entry, whatever the month log held before.
  std::vector<DCDayLogModel>& days = CurMonthLog.Days;
  const auto today = std::ranges::find(days, TodayChallange.Date, &DCDayLogModel::Date);
  if (today == days.end()) {
    days.push_back({.StarCount = stars, .Date = TodayChallange.Date});
  } else {
    // Replaced, not added: a day has one entry, and its stars are worked out anew at each step.
    // The month's total below grows by MonthStars instead.
    today->StarCount = stars;
  }
  CurMonthLog.StarCount += MonthStars(step_id);
  DCAchivement::CheckPrice(CurMonthLog);
  // Qualified because the member SaveDCLog, which takes no arguments and saves the profile's part,
  // hides this function inside the class.
  korvel::SaveDCLog(CurMonthLogKey, CurMonthLog);
}

void DCManager::LeaveStep() { DcCalendarMenu::Active(); }

void DCManager::SaveDCLog() { ProfileHelper::SavePart<DCLogClass>(); }

}  // namespace korvel

#include "moc_dc_manager.cpp"
