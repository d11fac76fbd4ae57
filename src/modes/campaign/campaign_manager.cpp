/*
 * Takes the campaign from its set-up request to the scoring of each step. The set-up reply and its
 * pictures must be in before CampaignInit turns true and the campaign's state is decided; the
 * campaign button then fetches the day's steps and opens the home. Play first settles a step still
 * waiting for its score, then hands the next one to CampaignLevelManager, whose end comes back
 * through OnStepFinish to the server. CurCampLog ties these stages together: it is saved at each
 * change of stage, so that a later run can pick up a step whose score was not answered.
 */
#include "modes/campaign/campaign_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/analytics/korvel_build_info.h"
#include "core/chrome/loading_panel.h"
#include "core/dialog/dialog.h"
#include "core/game/hub_services.h"
#include "core/intents/intent_manager.h"
#include "core/menus/menu_manager.h"
#include "core/pictures/png_downloader.h"
#include "core/profile/profile.h"
#include "core/profile/storage_manager.h"
#include "core/requests/network_config.h"
#include "core/requests/new_server_access.h"
#include "core/requests/server_access.h"
#include "core/settings/settings.h"
#include "core/text/fa.h"
#include "engine/core/runtime.h"
#include "modes/campaign/campaign_finish_menu.h"
#include "modes/campaign/campaign_level_manager.h"
#include "modes/campaign/campaign_menu.h"

namespace korvel {
namespace {

constexpr int kPictureTimeOut = 15;
constexpr int kCacheDays = 30;

void ShowMessage(const QString& text, std::function<void(bool)> callback = {}) {
  ShowDialog({.message = text, .callback = std::move(callback)});
}

// Unlike the daily challenge's, a campaign day has no points to reach: its steps end on the clock.
bool IsPlayableCampaignDay(const DailyChallangeDataModel& day) {
  // The empty list needs its own test, because all_of is true for a list without steps.
  if (day.Date.isEmpty() || day.D.Data.empty()) return false;
  return std::ranges::all_of(day.D.Data, [](const ChallangeModel& step) {
    return !step.MainWord.isEmpty() && !step.Words.empty();
  });
}

// The answers of requests and dialogs come late, when the player may have left the home or not
// have opened it yet, so they ask this before touching it.
bool HomeIsTop() {
  return CampaignMenu::Instance && MenuManager::Instance->IsTopMenu(CampaignMenu::Instance);
}

}  // namespace

void CampaignManager::OnCreate() {
  FinishedDayLvlMsg = Fa::FaConvertWithLine(
      u"شما مراحل امروز را با موفقیت>پشت سر گذاشتید،برای دریافت>امتیاز بیشتر،روزهای دیگر به>این "
      u"بخش مراجعه کنید."_qs);
}

void CampaignManager::CheckInitCampReq() {
  // Only a completed set-up blocks a new request. After a failed reply or a missing picture
  // CampaignInit is still false, so a later call asks again.
  if (CampaignInit || !CurrentProfile().NewOnline.IsRegister()) return;
  NewServerAccess::Instance->Request<InitCampModel>(
      NewNetworkConfig::CampaignUrl() + "init", kRequestTimeOut,
      Weak(this, &CampaignManager::InitCampReqCallBack), /*show_loading=*/false);
}

// The set-up waits for every picture that the campaign names: the main menu's button shows its
// cup, and the home its banner.
void CampaignManager::InitCampReqCallBack(const ServerReply<InitCampModel>& reply) {
  // A reply that comes after the set-up is complete is dropped, as it would overwrite
  // InitCampInfo, with the scores added and the phone number entered since.
  if (!reply.Ok() || CampaignInit) return;
  InitCampInfo = *reply.result;
  if (!InitCampInfo.CampExist()) return;
  const InitCampInfoModel& camp = *InitCampInfo.Camp;
  const std::pair<QString, Sprite*> pictures[] = {{camp.MBU, &Pictures.MainBanner},
                                                  {camp.SBU, &Pictures.BillboardBanner},
                                                  {camp.BIU, &Pictures.BtnIcon},
                                                  {camp.DMBU, &Pictures.CampaignDaysMenuBillboard}};
  for (const auto& [url, target] : pictures) {
    // A picture without an address is not waited for, and one kept from an earlier try is not
    // downloaded again.
    if (url.isEmpty() || !target->IsNull()) continue;
    // Points into Pictures, a member, so it is still good when the download ends, long after this
    // loop.
    Sprite* picture = target;
    Start(PNGDownloader::DownloadPNG(url, CacheFolderName, kPictureTimeOut,
                                     [this, picture](const Sprite& got) {
                                       // Without this picture the set-up stays open: the check
                                       // below would stop at it anyway.
                                       if (got.IsNull()) return;
                                       *picture = got;
                                       // Each arrival runs the check again, and the one that fills
                                       // the last gap completes the set-up.
                                       OnInitCampImagesDownloaded();
                                     }));
  }
  // Needed when there is nothing to download, since no arrival would then run the check. With
  // downloads still out it stops at the first missing picture.
  OnInitCampImagesDownloaded();
}

void CampaignManager::OnInitCampImagesDownloaded() {
  // Several arrivals can lead here; the flag lets the rest of the function run once.
  if (CampaignInit || !InitCampInfo.CampExist()) return;
  const InitCampInfoModel& camp = *InitCampInfo.Camp;
  const std::pair<QString, const Sprite*> pictures[] = {
      {camp.MBU, &Pictures.MainBanner},
      {camp.SBU, &Pictures.BillboardBanner},
      {camp.BIU, &Pictures.BtnIcon},
      {camp.DMBU, &Pictures.CampaignDaysMenuBillboard}};
  for (const auto& [url, picture] : pictures) {
    if (!url.isEmpty() && picture->IsNull()) return;
  }
  CampaignInit = true;
  Points.clear();
  for (const InitWordScoreModel& score : camp.WS) Points[score.WL] = score.Sc;
  // The log is filed under the campaign's Id, so another campaign starts with its own log and not
  // with this one's steps and words.
  const QString key = StorageManager::CampLogPrefix + camp.Id;
  // A log that is missing is a new one; one that cannot be read is replaced by a new one.
  CurCampLog = {};
  if (StorageManager::HasKey(key)) {
    CurCampLog = StorageManager::FromJson<CampLogModel>(
                     StorageManager::De(key, {}, Settings::Get().MusicName))
                     .value_or(CampLogModel());
  }
  // Comes after the points and the log are in place, because it raises OnStateChanged and the
  // listeners may read them.
  InitCampaingStat();
  PNGDownloader::ClearOldDiskCache(CacheFolderName, kCacheDays);
}

void CampaignManager::InitCampaingStat() {
  const InitCampInfoModel& camp = *InitCampInfo.Camp;
  // The time is the one in the server's reply, not the device's clock. The start belongs to the
  // campaign and the end does not: with STS 100 and ETS 200, a UN of 99 gives Upcoming, 100 and
  // 199 give Running, and 200 gives Finished.
  const double now = InitCampInfo.UN;
  if (camp.STS - now > 0) {
    CampaignStat = CampaignStatEnum::Upcoming;
  } else if (camp.ETS - now > 0) {
    CampaignStat = CampaignStatEnum::Running;
  } else {
    CampaignStat = CampaignStatEnum::Finished;
  }
  OnStateChanged.Raise();
  AskHub(Hub().check_start_requests);
}

void CampaignManager::OnRunningCampaignBtnClick() {
  if (CampaignStat != CampaignStatEnum::Running) return;
  DayEndedByTimer = false;
  InitCampaign();
  // Starts on the board's pictures while the player is still at the home, so that Play finds them
  // ready or on their way. Nobody waits for them yet, hence no callback and no loading panel.
  EnsureInitInGameAssets(/*show_loading=*/false, {});
}

void CampaignManager::InitCampaign() {
  if (InitCampInfo.IsExp()) {
    return ShowDialog({.message = Fa::FaConvertWithLine(
                           u"جهت ورود به این بخش لطفا>بازی را به روزرسانی نمایید."_qs),
                       .type = DialogBoxTypeEnum::UpgradeConfirm,
                       .callback = [](bool ok) {
                         if (ok) IntentManager::OpenUrl(Settings::Get().MyketGamePageUrl);
                       }});
  }
  GetTodaySteps();
}

void CampaignManager::GetTodaySteps() {
  // The day's steps come from the daily challenge's address and in its model; the order field is
  // what asks for the campaign's.
  const HttpFields form = {{"order", "getCmp"}, {"auth", Settings::Get().CampLabel}};
  ServerAccess::Instance->PhpRequest<DailyChallangeDataModel>(
      NetworkConfig::DailyChallangeUrl(), kRequestTimeOut,
      Weak(this, &CampaignManager::OnTodayStepsRecive), /*show_loading=*/true, form);
}

void CampaignManager::OnTodayStepsRecive(const std::optional<DailyChallangeDataModel>& result,
                                         bool status, bool http_error) {
  // Agreeing to the dialog sends the same request again; declining leaves the home if it is open.
  if (!status) {
    return ShowDialog(
        {.message = LanguageManager::GetText(Texts::ConnectionError),
         .type = http_error ? DialogBoxTypeEnum::NoInternet : DialogBoxTypeEnum::Retry,
         .callback = Weak(this, [this](bool ok) {
           if (ok) return GetTodaySteps();
           CheckToExitFromCampaignMenu();
         })});
  }
  // A reply can succeed and still carry no usable day. TodayChallange is replaced only after this
  // test, so a bad reply leaves the earlier day in place.
  if (!result || !IsPlayableCampaignDay(*result)) {
    return ShowMessage(Fa::FaConvertWithLine(u"این بخش به دلیل تغییرات،>موقتا در دسترس نیست.>لطفا "
                                             u"دقایقی دیگر مجددا تلاش>کنید."_qs),
                       Weak(this, [this](bool) { CheckToExitFromCampaignMenu(); }));
  }
  TodayChallange = *result;
  // Must come before Init, which marks the steps below CurStepId as done.
  LoadTodayLevelLog();
  if (!HomeIsTop()) CampaignMenu::Show();
  CampaignMenu::Get().Init(0);
}

void CampaignManager::CheckToExitFromCampaignMenu() {
  // On a first entry that failed the home is not open yet, and there is nothing to leave.
  if (HomeIsTop()) CampaignMenu::Get().OnBackPressed();
}

// A new day drops what was pending of the day before: its time to be scored has passed.
void CampaignManager::LoadTodayLevelLog() {
  DCCurDayLogClass& day = CurCampLog.CurDayLog.CurDay;
  // CurStepId is the index of the next step to play, which is also the count of those done: 2
  // means that steps 0 and 1 are scored. It goes back to 0 before the call below, because that
  // call also writes the log to storage.
  if (TodayChallange.Id != day.Id) {
    day.Id = TodayChallange.Id;
    day.CurStepId = 0;
    DeleteAndSaveCurStepLog();
  }
  // The stored value is used as an index into the day's steps, so a negative one is raised to 0.
  CurStepId = std::max(0, day.CurStepId);
  AnalyticsManager::DesignEvent(
      QString("cmp_%1:DAU:%2").arg(InitCampInfo.Camp->Id, KorvelBuildInfo::GetBuildInfo()));
}

// Drops the pending step's words, board log and hints but keeps the day's Id and CurStepId.
// Callers change those two first, so that a single save holds the whole change.
void CampaignManager::DeleteAndSaveCurStepLog() {
  CurCampLog.TodayPendingScore = false;
  CurCampLog.PendingWordsLog.clear();
  CurCampLog.CurDayLog.CurDay.Log.clear();
  CurCampLog.CurDayLog.CurDay.HintLog.Log.clear();
  SaveCampaignLog();
}

void CampaignManager::SaveCampaignLog() {
  if (!InitCampInfo.CampExist()) return;
  // Only a running step reads the board. At other times PendingWordsLog may hold the words of a
  // step cut short, and the board's would overwrite them.
  if (step_running_) TakeFoundWords();
  // The namespace is needed: the bare name would find this method instead of the free function.
  korvel::SaveCampaignLog(InitCampInfo.Camp->Id, CurCampLog);
}

// Taken from the board at every save, so that the words and the step board's log of them are
// written together, and the last word is in before the step's end sends them.
void CampaignManager::TakeFoundWords() {
  const WordBoard& words = Board().Words();
  std::vector<QString> found;
  for (const int id : words.Found()) found.push_back(words.Label(id));
  // The list is replaced whole and not added to, so repeated saves do not double a word.
  CurCampLog.PendingWordsLog = std::move(found);
}

void CampaignManager::EnsureInitInGameAssets(
    bool show_loading, std::function<void(CampaignInitInGameAssetsStatEnum)> callback) {
  using Stat = CampaignInitInGameAssetsStatEnum;
  if (InitInGameAssetsStat == Stat::Ready) {
    if (callback) callback(Stat::Ready);
    return;
  }
  // Queued before the test for a running download, so a caller who comes in the middle of it is
  // answered by that same download.
  if (callback) asset_callbacks_.push_back(std::move(callback));
  if (show_loading) LoadingPanel::Instance->Show();
  if (InitInGameAssetsStat == Stat::Downloading) return;

  const auto finish = [this](Stat stat) {
    // The state is set and the queue emptied before the callbacks run. One that asks again, as a
    // retry does, then sees the new state and joins a fresh queue, not the one being walked.
    InitInGameAssetsStat = stat;
    LoadingPanel::Instance->Hide();
    for (const auto& waiting : std::exchange(asset_callbacks_, {})) waiting(stat);
  };
  const InitCampInfoModel& camp = *InitCampInfo.Camp;
  std::vector<std::pair<QString, Sprite*>> missing;
  for (const auto& [url, picture] :
       {std::pair{camp.IBU, &Pictures.InGameBackground}, std::pair{camp.PU, &Pictures.InGamePlate},
        std::pair{camp.TU, &Pictures.InGameTable}}) {
    // After a failure only the pictures still missing are asked for; those that came are kept.
    if (!url.isEmpty() && picture->IsNull()) missing.emplace_back(url, picture);
  }
  if (missing.empty()) return finish(Stat::Ready);
  InitInGameAssetsStat = Stat::Downloading;
  // The full count is set before the first download starts, so an early answer cannot bring it to
  // 0 while others are still to be started.
  pictures_waiting_ = static_cast<int>(missing.size());
  pictures_failed_ = 0;
  for (const auto& [url, target] : missing) {
    Sprite* picture = target;
    Start(PNGDownloader::DownloadPNG(url, CacheFolderName, kPictureTimeOut,
                                     [this, picture, finish](const Sprite& got) {
                                       if (got.IsNull()) {
                                         ++pictures_failed_;
                                       } else {
                                         *picture = got;
                                       }
                                       // The last answer decides for all. With three missing and
                                       // one failing, the count goes from 3 to 0 with one failure,
                                       // which gives Failed, and the next call downloads just that
                                       // one.
                                       if (--pictures_waiting_ == 0)
                                         finish(pictures_failed_ ? Stat::Failed : Stat::Ready);
                                     }));
  }
}

void CampaignManager::BeforeStartNewStep() {
  // A pending score means that a step was started and its score not settled, perhaps in an earlier
  // run. It goes first, because StartStep clears the words it would be scored by.
  if (!CurCampLog.TodayPendingScore) return StartNewStep();
  SendTodayPendingScore(Weak(this, [this](CampaignSendScoreResultEnum result) {
    switch (result) {
      case CampaignSendScoreResultEnum::Expire:
        return AskHub(Hub().show_main_menu);
      case CampaignSendScoreResultEnum::Failed:
        return;
      case CampaignSendScoreResultEnum::Success:
        if (!HomeIsTop()) return;
        // The score just settled may have moved CurStepId and the total, so the home is redrawn
        // before the next step starts.
        CampaignMenu::Get().Init(0);
        ShowMessage(Fa::faConvert(u"به روزرسانی انجام شد."_qs),
                    Weak(this, [this](bool) { StartNewStep(); }));
    }
  }));
}

void CampaignManager::SendTodayPendingScore(
    std::function<void(CampaignSendScoreResultEnum)> callback) {
  // Nothing pending counts as success, and the callback is answered at once without a request.
  if (!CurCampLog.TodayPendingScore) {
    if (callback) callback(CampaignSendScoreResultEnum::Success);
    return;
  }
  score_callback_ = [callback](CampaignSendScoreResultEnum result, int) {
    if (callback) callback(result);
  };
  SendStepScore();
}

void CampaignManager::StartNewStep() {
  // CurStepId equals the step count once the day is done. Play is then released, so that another
  // press shows the message again.
  if (CurStepId < TodayChallange.StepCount()) return StartStep();
  if (HomeIsTop()) {
    CampaignMenu::Get().PlayCampClicked = false;
    ShowMessage(FinishedDayLvlMsg);
  }
}

// The step counts as started from here on, even if the app dies in it.
void CampaignManager::StartStep() {
  // This is saved while step_running_ is still false. Were the flag set first, the save would read
  // the board and could store the previous step's words under the new step.
  CurCampLog.TodayPendingScore = true;
  CurCampLog.PendingWordsLog.clear();
  SaveCampaignLog();
  DCStepClass step{.Data = TodayChallange.D.Data[CurStepId]};
  step_running_ = true;
  CampaignLevelManager::Instance->StartCurStep(*this, std::move(step), InitCampInfo.Camp->SI);
}

void CampaignManager::OnStepFinish(ScoreCallback callback) {
  // The words are read while the flag is on. It goes off before the save, which then writes this
  // list without reading the board again.
  if (step_running_) TakeFoundWords();
  step_running_ = false;
  SaveCampaignLog();
  score_callback_ = std::move(callback);
  SendStepScore();
}

void CampaignManager::SendStepScore() {
  if (score_sending_) return;  // The one in flight will answer.
  // The step number comes from the log, where it moves on only with a successful answer, so a
  // retry or a resend in a later run names the same step.
  CampSendScoreRequest request{.cid = InitCampInfo.Camp->Id,
                               .chid = TodayChallange.Id,
                               .chd = TodayChallange.Date,
                               .wl = CurCampLog.PendingWordsLog,
                               .sid = CurCampLog.CurDayLog.CurDay.CurStepId};
  const HttpFields form = {{"dt", ToJson(request)},
                           {"ha", ScoreProof(request, Settings::Get().MenuName)}};
  score_sending_ = true;
  NewServerAccess::Instance->Request<CampSendScoreResponse>(
      NewNetworkConfig::CampaignUrl() + "score", kRequestTimeOut,
      Weak(this, &CampaignManager::OnStepScoreSend), /*show_loading=*/true, form);
}

void CampaignManager::OnStepScoreSend(const ServerReply<CampSendScoreResponse>& reply) {
  // Cleared before anything else, or the retry from the dialog below would be turned away as a
  // second sending.
  score_sending_ = false;
  if (reply.Ok()) {
    const CampSendScoreResponse& score = *reply.result;
    CurCampLog.TodayPendingScore = false;
    // The day moves on only if the score belongs to the day in play: with CurStepId 1, the answer
    // sets it to 2 both here and in the log. A score for another date is added under that date and
    // leaves the steps alone.
    if (score.CDt == TodayChallange.Date) {
      CurStepId = CurCampLog.CurDayLog.CurDay.CurStepId + 1;
      CurCampLog.CurDayLog.CurDay.CurStepId = CurStepId;
    }
    InitCampInfo.Camp->AddUserStepScore(score.Sts, score.CDt);
    // Saves the new step number and the cleared words in one go, before the callback can start the
    // next step.
    DeleteAndSaveCurStepLog();
    return AnswerScore(CampaignSendScoreResultEnum::Success, score.Sts);
  }
  // The server no longer takes this score, so the words are dropped and CurStepId stays. The
  // callback is answered when the player closes the message.
  if (reply.status.ResponseCode == kHttpForbidden) {
    DeleteAndSaveCurStepLog();
    return ShowMessage(
        Fa::faConvert(u"زمان ارسال امتیاز این مرحله\nمنقضی شده است."_qs),
        Weak(this, [this](bool) { AnswerScore(CampaignSendScoreResultEnum::Expire, 0); }));
  }
  // Any other failure leaves the log as it is. A retry sends the same words, and after a refusal
  // they stay pending for the next BeforeStartNewStep.
  const QString text =
      reply.status.HttpError
          ? Fa::FaConvertWithLine(
                u"برای ثبت امتیاز لطفا>اینترنت خود را متصل کرده>و مجددا تلاش کنید."_qs)
          : Fa::FaConvertWithLine(u"امتیاز ثبت نشد.لطفا مجددا>تلاش کنید."_qs);
  ShowDialog({.message = text,
              .type = DialogBoxTypeEnum::Retry,
              .callback = Weak(this,
                               [this](bool ok) {
                                 if (ok) return SendStepScore();
                                 AnswerScore(CampaignSendScoreResultEnum::Failed, 0);
                               }),
              .title = Fa::faConvert(u"خطا در برقرای ارتباط"_qs)});
}

void CampaignManager::AnswerScore(CampaignSendScoreResultEnum result, int score) {
  // Taken out before the call, so each callback is answered once, and one that sets a new callback
  // does not have it wiped afterwards.
  if (ScoreCallback callback = std::exchange(score_callback_, {})) callback(result, score);
}

void CampaignManager::LeaderboardRequest() {
  // The campaign's leaderboard page comes with the leaderboards.
  ShowNotice(Texts::Online_ComingSoon);
}

void CampaignManager::LeaveStep() { CampaignLevelManager::Instance->OnBackPressed(); }

bool CampaignManager::OnStepBackPressed() {
  CampaignLevelManager::Instance->OnBackPressed();
  return true;
}

std::optional<BoardLook> CampaignManager::StepLook() const {
  // A missing background falls back to the built-in one, while the plate and table are left at
  // BoardLook's own defaults. The board's hint button is off because the campaign's step view
  // brings its own.
  BoardLook look{.background = Pictures.InGameBackground.IsNull() ? Sprite("campaign/background")
                                                                  : Pictures.InGameBackground,
                 .hint_button = false};
  if (!Pictures.InGamePlate.IsNull()) look.plate = Pictures.InGamePlate;
  if (!Pictures.InGameTable.IsNull()) look.table = Pictures.InGameTable;
  return look;
}

void CampaignManager::OnStepBoardHidden() { CampaignLevelManager::Instance->ClearCampaign(); }

}  // namespace korvel

#include "moc_campaign_manager.cpp"
