#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/menus/menu.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "online/lobby/match_rules.h"
#include "online/match/finished_match_info.h"
#include "online/match/match_info.h"
#include "online/rooms/room_service_controller.h"

namespace korvel {

// One round's line on the match page: each player's score with its caption above it.
class RoundDataUI : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int round MEMBER Round REQUIRED)
  Q_PROPERTY(korvel::Label* playerScore MEMBER PlayerScore REQUIRED)
  Q_PROPERTY(korvel::Label* opponentScore MEMBER OpponentScore REQUIRED)
  Q_PROPERTY(korvel::Label* playerRoundLabel MEMBER PlayerRoundLabel REQUIRED)
  Q_PROPERTY(korvel::Label* opponentRoundLabel MEMBER OpponentRoundLabel REQUIRED)

 public:
  void Clear();

  int Round = 0;  // From 0.
  Label* PlayerScore = nullptr;
  Label* OpponentScore = nullptr;
  Label* PlayerRoundLabel = nullptr;
  Label* OpponentRoundLabel = nullptr;
};

// The page of one match: both players, each round's scores and whose turn it is, the round to
// play, and giving up. A finished match shows its result. It keeps the room, never the match, and
// follows the match's updates while it is shown.
class MatchResultMenu : public SimpleMenu<MatchResultMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* resultRoot MEMBER ResultRoot REQUIRED)
  Q_PROPERTY(korvel::Picture* playerAvatar MEMBER PlayerAvatar REQUIRED)
  Q_PROPERTY(korvel::Picture* opponentAvatar MEMBER OpponentAvatar REQUIRED)
  Q_PROPERTY(korvel::Label* playerLevel MEMBER PlayerLevel REQUIRED)
  Q_PROPERTY(korvel::Label* playerNickname MEMBER PlayerNickname REQUIRED)
  Q_PROPERTY(korvel::Label* playerScore MEMBER PlayerScore REQUIRED)
  Q_PROPERTY(korvel::Label* opponentLevel MEMBER OpponentLevel REQUIRED)
  Q_PROPERTY(korvel::Label* opponentNickname MEMBER OpponentNickname REQUIRED)
  Q_PROPERTY(korvel::Label* opponentScore MEMBER OpponentScore REQUIRED)
  Q_PROPERTY(korvel::Button* playerTurnBtn MEMBER PlayerTurnBtn REQUIRED)
  Q_PROPERTY(QQuickItem* opponentTurnBtn MEMBER OpponentTurnBtn REQUIRED)
  Q_PROPERTY(korvel::Button* giveupButton MEMBER GiveupButton REQUIRED)
  Q_PROPERTY(korvel::Button* reportButton MEMBER ReportButton REQUIRED)
  Q_PROPERTY(korvel::Button* addFriendButton MEMBER AddFriendButton REQUIRED)
  Q_PROPERTY(korvel::Button* chatButton MEMBER ChatButton REQUIRED)
  Q_PROPERTY(QQuickItem* scoreHolder MEMBER ScoreHolder REQUIRED)
  Q_PROPERTY(QQuickItem* spoiledMessage MEMBER SpoiledMessage REQUIRED)
  Q_PROPERTY(korvel::Picture* resultImage MEMBER ResultImage REQUIRED)
  Q_PROPERTY(korvel::Label* resultText MEMBER ResultText REQUIRED)

 public:
  // Show the page first.
  void InitMatchResultMenu(const MatchInfo& match);
  void InitFinishedMatchResultMenu(const FinishedMatchInfo& info);
  void ResetMenu();

  Q_INVOKABLE void PlayBtn();
  Q_INVOKABLE void GiveUpBtn();
  Q_INVOKABLE void ChatBtn();
  Q_INVOKABLE void AddFriendBtn();
  Q_INVOKABLE void OpponentInfoBtn();
  Q_INVOKABLE void OnReportBtnClick();
  Q_INVOKABLE void ExitBtn() { OnBackPressed(); }
  void OnBackPressed() override;
  // The room refused a give-up.
  void OnFailedSurrender();

  bool Tweening() const { return tweening_; }

  QQuickItem* ResultRoot = nullptr;
  Picture* PlayerAvatar = nullptr;
  Picture* OpponentAvatar = nullptr;
  Label* PlayerLevel = nullptr;
  Label* PlayerNickname = nullptr;
  Label* PlayerScore = nullptr;
  Label* OpponentLevel = nullptr;
  Label* OpponentNickname = nullptr;
  Label* OpponentScore = nullptr;
  Button* PlayerTurnBtn = nullptr;
  QQuickItem* OpponentTurnBtn = nullptr;
  Button* GiveupButton = nullptr;
  Button* ReportButton = nullptr;
  Button* AddFriendButton = nullptr;
  Button* ChatButton = nullptr;
  QQuickItem* ScoreHolder = nullptr;
  QQuickItem* SpoiledMessage = nullptr;
  Picture* ResultImage = nullptr;
  Label* ResultText = nullptr;
  std::vector<RoundDataUI*> RoundSlots;  // By round, as the template has them.

  QString RoomId;
  QString OpponentId;
  QString WinnerId;
  PlayerMatchState MatchState = PlayerMatchState::CanNotPlay;

 private:
  using Result = RoomCtrlResultEnum;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdateMatch(const std::optional<MatchInfo>& match,
                     const std::optional<FinishedMatchInfo>& finished, const QString& room_id);

  void ShowPlayer();
  void ShowRounds(const match_rules::MatchScore& score);
  void ShowTotals(const match_rules::MatchScore& score, const match_rules::TotalColours& colours);
  void ShowOpponent(const QString& id, const QString& nickname, const QString& avatar_id,
                    int level);
  void ShowUnknownOpponent(const Sprite& picture);
  void ShowTurn(const MatchInfo& match);
  void Leave();

  // Joins the match's room, unless the player has played its current round and `skip_check_log`
  // is not set. False when nothing was started.
  bool JoinStep(bool skip_check_log, RoomServiceController::JoinCallback callback);
  void OnPlayJoined(Result result, const QString& err_code);
  void OnPlayInit(Result result, const QString& err_code);
  void ShowPlayError(Result result, const QString& err_code);
  void StartCheck(const MatchInfo& match);
  void AskRoundStart();
  void OnRoundStarted(Result result, const QString& err_code);
  void Surrender();
  void OnSurrenderJoined(Result result, const QString& err_code);
  void SendSurrender();
  // The loading panel, while the page waits for the room.
  void ShowLoading();
  void HideLoading();

  bool tweening_ = false;
  bool loading_ = false;
  int play_version_ = 0;
  int round_start_asks_ = 0;  // Raised when the page hides: answers to what it asked are dropped.
};

}  // namespace korvel
