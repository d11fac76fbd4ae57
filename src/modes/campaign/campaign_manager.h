#pragma once

#include <QPointer>
#include <functional>

#include "core/requests/server_reply.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/unique.h"
#include "modes/campaign/camp_log_model.h"
#include "modes/campaign/campaign.h"
#include "modes/campaign/campaign_models.h"
#include "modes/steps/steps.h"

namespace korvel {

enum class CampaignSendScoreResultEnum { Success, Expire, Failed };
enum class CampaignInitInGameAssetsStatEnum { None, Downloading, Ready, Failed };

// The time-limited campaign of the campaign server: asked for once a run, its pictures downloaded,
// its state decided, and each day's timed steps played and scored by the server from the words
// found. A step's words are saved as they are found and kept until the server has answered, so a
// step cut short by the app's end is scored before the next one.
class CampaignManager : public Unique<CampaignManager>, public ChallengeManager {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr int kRequestTimeOut = 15;
  static constexpr int kLeaderboardTimeOut = 10;
  static constexpr char CacheFolderName[] = "cache_camp";
  using ScoreCallback = std::function<void(CampaignSendScoreResultEnum, int score)>;

  void CheckInitCampReq();
  void OnRunningCampaignBtnClick();
  void InitCampaign();
  void EnsureInitInGameAssets(bool show_loading,
                              std::function<void(CampaignInitInGameAssetsStatEnum)> callback);
  void GetTodaySteps();
  // The home's play button, once the board's pictures are there.
  void BeforeStartNewStep();
  void SendTodayPendingScore(std::function<void(CampaignSendScoreResultEnum)> callback);
  void StartNewStep();
  // The step's end: its words go to the server.
  void OnStepFinish(ScoreCallback callback);
  void SaveCampaignLog();
  void LeaderboardRequest();

  bool IsStepRunning() const { return step_running_; }

  void LeaveStep() override;
  bool OnStepBackPressed() override;
  std::optional<BoardLook> StepLook() const override;
  void OnStepBoardHidden() override;

  InitCampModel InitCampInfo;
  CampLogModel CurCampLog;
  CampaignPictures Pictures;
  CampaignStatEnum CampaignStat = CampaignStatEnum::None;
  CampaignInitInGameAssetsStatEnum InitInGameAssetsStat = CampaignInitInGameAssetsStatEnum::None;
  bool CampaignInit = false;
  bool DayEndedByTimer = false;
  QString FinishedDayLvlMsg;
  // Raised when the campaign's state changes, for the main menu's button.
  Event<> OnStateChanged;

 private:
  void OnCreate() override;
  void InitCampReqCallBack(const ServerReply<InitCampModel>& reply);
  void OnInitCampImagesDownloaded();
  void InitCampaingStat();
  void OnTodayStepsRecive(const std::optional<DailyChallangeDataModel>& result, bool status,
                          bool http_error);
  void LoadTodayLevelLog();
  void DeleteAndSaveCurStepLog();
  void StartStep();
  void SendStepScore();
  void OnStepScoreSend(const ServerReply<CampSendScoreResponse>& reply);
  void AnswerScore(CampaignSendScoreResultEnum result, int score);
  void LeaderboardCallback(const ServerReply<QString>& reply);
  void CheckToExitFromCampaignMenu();
  // The step's words, as the board has found them so far.
  void TakeFoundWords();

  ScoreCallback score_callback_;
  std::vector<std::function<void(CampaignInitInGameAssetsStatEnum)>> asset_callbacks_;
  int pictures_waiting_ = 0;
  int pictures_failed_ = 0;
  bool step_running_ = false;
  bool score_sending_ = false;
};

}  // namespace korvel
