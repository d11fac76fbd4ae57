#pragma once

#include <QPointer>

#include "modes/steps/steps.h"
#include "online/match/match_info.h"
#include "online/round/round_rules.h"

namespace korvel {

class OnlineRoundView;

// A round as the board plays it: its answers as the wheel forms them, the earlier rounds' words
// counted as found before, and words under the round's shortest too short.
WordBoard RoundWords(const RoundSetup& round);

// One round of an online match, played on the word board under the round's clock. It borrows the
// step board's judge, hint search, tile filling and legend without playing a step. A word found
// or a hint taken goes into the round's record in the online log at once; the end sends that
// record to the room (event 42) and shows the end-of-round panel.
//
// The round keeps a copy of what it is played with: an update of the match during the round
// replaces the match's record, not the round.
class OnlineLevelManagerNew : public Unique<OnlineLevelManagerNew>, public BoardMode {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Starts the current round of `match` over the match page. False when the match does not tell
  // how to play it: the player is told so and stays where they are.
  bool PrepareRound(const MatchInfo& match);
  bool StartRound(const MatchInfo& match);
  // The round's clock from its full time, as the match's configuration gives it.
  void StartTimer(const MatchInfo& match);
  // Locks the round and sends its record, once however often it is asked.
  void EndRound(EndRoundMode mode);
  // The round's figures as the end-of-round panel shows them.
  RoundStats GetScores() const;

  void Start(LevelManager& board) override;
  BoardLook Look() const override;
  void OnAnswerFound(LevelManager& board, int word_id) override;
  bool OnBackPressed() override;
  void Leave() override;
  void Unsubscribe(LevelManager& board) override;

  // The board's handlers while a round runs.
  void OnWordFound(int word_id, const TileRow& tiles, bool is_duplicate);
  void OnWordNotFound();
  void OnHintClick();

  // The player's record of this round, as the online log holds it.
  const RoundResultLog& RoundLog() const { return round_log_; }
  // The round's view on the board; null until a round has started.
  OnlineRoundView* View() const;

  // Raised around the round-number dialog: with the room as it opens, and as it closes.
  Event<const QString&> OnShowStartMessage;
  Event<> OnCloseStartMessage;

  bool IsOnlineGame = false;  // A round is on the board.
  QString RoomId;             // The room of the round being played.
  bool Running = false;       // The round's clock runs.
  bool RoundEnded = false;
  int HintLimit = 0;
  std::vector<QString> PlayerPrevRoundsFoundWords;

 private:
  void Subscribe(LevelManager& board);
  void LoadRoundLog();
  void ShowRoundNumberMessage(int round_id);
  void SaveFoundWordLog(int word_id, const QString& word);
  void SaveRoundLog();
  void CheckFinishRound();
  void StartClock(int seconds);
  void UpdatePointUI();
  void UpdateHintUI();
  void LockUI(bool is_lock);
  void OnRoundTimerFinish() { EndRound(EndRoundMode::Timeout); }
  void TweenUIClockTimer();
  void StopTweenUIClockTimer();
  void OnEndRound(EndRoundMode mode);
  void ClearRound(LevelManager& board);
  int HintPrice() const;

  RoundSetup round_;
  RoundResultLog round_log_;
  int seconds_left_ = 0;  // On the clock when the round ended.
  int round_serial_ = 0;  // Counts the rounds started, so that a late answer knows its own.
  QPointer<OnlineRoundView> view_;
};

}  // namespace korvel
