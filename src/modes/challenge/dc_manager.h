#pragma once

#include <QString>

#include "engine/scene/unique.h"
#include "modes/challenge/dc_log_month_model.h"
#include "modes/steps/steps.h"

namespace korvel {

// The daily challenge: a few scored steps a day, fetched from the legacy server at every entry,
// with stars for each step and medals for each Persian month.
class DCManager : public Unique<DCManager>, public ChallengeManager {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr int kRequestTimeOut = 15;
  static constexpr double kVictoryPanelDelay = 1.4;

  bool IsDcUnlock() const;
  // The main menu's button.
  void StartDc();
  void GetCurDayChallange();

  // The Days of that Persian month's log; empty when nothing is saved.
  static std::vector<DCDayLogModel> LoadMonthLog(int persian_year, int persian_month);

  void CheckForStartNewStep() override;
  void OnStepFinished(int step_id, int step_count) override;
  void LeaveStep() override;

  // The coins of step `step_id`: 6, 9, 12, 17 and 25 for the first five, none beyond.
  static int PriceOf(int step_id);
  // A step is left today.
  bool DcStepExist() const { return CurStepId < std::ssize(TodayChallange.stps); }

  int StartSeason = 3;
  int StartLevel = 4;
  DCLogMonthModel CurMonthLog;
  QString CurMonthLogKey;

 private:
  void OnCreate() override;
  void OnDayChallangeRecive(const std::optional<DailyChallangeDataModel>& result, bool status,
                            bool http_error);
  void Load();
  void LoadCurMonthLog();
  void StartStep();
  static void SaveDCLog();
};

}  // namespace korvel
