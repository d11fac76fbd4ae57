#pragma once

#include <functional>

#include "board/board.h"
#include "core/profile/safe_int.h"
#include "engine/scene/unique.h"
#include "modes/steps/challenge_manager.h"

namespace korvel {

class StepBoardView;

// A step as the board plays it: its answers as the wheel forms them, shown as the server sends
// them, and words of two letters or more under `shortest` too short.
WordBoard StepWords(const ChallangeModel& step, int shortest);

// The step board: the word board as a scored step. Every answer scores by its length, the answer
// pattern shows only the words found and those a hint has begun, and hints cost coins. The daily
// challenge ends a step when its points reach the step's threshold; the campaign and the online
// rounds use its judge, hint search and legend with rules of their own.
class ChallengeLevelManager : public Unique<ChallengeLevelManager>, public BoardMode {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString background MEMBER background_)

 public:
  using DayLog = std::function<DCLogClass&()>;

  // Plays `step` of `manager`'s day on the board. `day_log` is where the mode keeps the step's
  // found words and hints, and `save_log` saves it.
  void StartCurlevel(ChallengeManager& manager, DCStepClass step, DayLog day_log,
                     std::function<void()> save_log, int hint_price, bool is_dc);

  void Start(LevelManager& board) override;
  BoardLook Look() const override;
  void OnAnswerFound(LevelManager& board, int word_id) override;
  bool OnBackPressed() override;
  void Leave() override;
  void Unsubscribe(LevelManager& board) override;

  void OnWordFound(int word_id, const TileRow& tiles, bool is_duplicate);
  void OnWordNotFound();
  // The paid letter hint.
  void OnHintIns();

  // Leaves its choice in CacheHintWordId and CacheHintWordDepth.
  bool FindAnHintWord(const std::vector<int>& found_word_log,
                      const std::vector<DCHintWordLogClass>& hint_log,
                      const std::vector<QString>* previous_words = nullptr);
  void AddHintWordToPattern(const QString& hint_word, int hint_word_id, bool update_ui);
  void SaveHintLog(std::vector<DCHintWordLogClass>& hint_log, const std::function<void()>& save,
                   bool save_word);
  // Puts found words and hinted letters back on the board: the pattern with their rows, the found
  // words' letters and the hinted ones. Both logs must hold only indices of the design's words.
  void RestoreWords(const std::vector<int>& found_word_log,
                    const std::vector<DCHintWordLogClass>& hint_log);
  // The scoring legend over the empty answer frame, for a mode that borrows this board's judge
  // without playing a step. ClearStep hides it.
  void ShowLegend(int max_length, int base_length, const PointsTable& points);
  // Lays out the rows of the answers found and hinted.
  void UpdatePattern();
  void HideLegend();
  void AddPoint(int word_length);
  void CheckFinishStep();
  void ClearStep();

  Event<int /*step_id*/, bool /*is_last_step*/> OnDCstepFinish;
  Event<> OnDcMinLength;
  Event<> OnHintSuccess;
  Event<> OnCheckFinishStep;

  bool DcIsActive = false;
  DCStepClass CurStepInfo;
  bool IsDC = false;
  ChallengeManager* CurManager = nullptr;
  int CacheHintWordId = 0;
  int CacheHintWordDepth = 0;
  SafeInt CurPoint;
  int CurColCount = 0;
  std::vector<int> HintedWordsIds;
  int PlateName = 0;  // The price of a hint, in coins.

 private:
  DCLogClass& Log() { return day_log_(); }
  DCCurDayLogClass& CurDay() { return Log().CurDay; }
  void SaveLog() {
    if (save_log_) save_log_();
  }
  void Subscribe(LevelManager& board);
  void LoadLog();
  void ShowPoints();
  void OnStepFinish();
  StepBoardView* View();

  QString background_;
  DayLog day_log_;
  std::function<void()> save_log_;
  QPointer<StepBoardView> view_;
};

}  // namespace korvel
