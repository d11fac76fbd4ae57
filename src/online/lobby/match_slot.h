#pragma once

#include <QString>

#include "core/time/timer_handler.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "online/match/finished_match_info.h"
#include "online/match/match_info.h"

namespace korvel {

// What both rows of the match list share: the opponent, the event when it is not the main one,
// and the row's place in the list, which tells its buttons apart.
class MatchSlotBase : public Component {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(korvel::Label* opponentNickname MEMBER OpponentNickname REQUIRED)
  Q_PROPERTY(korvel::Label* opponentLevel MEMBER OpponentLevel REQUIRED)
  Q_PROPERTY(korvel::Picture* opponentAvatar MEMBER OpponentAvatar REQUIRED)
  Q_PROPERTY(QQuickItem* eventTitle MEMBER EventTitle REQUIRED)
  Q_PROPERTY(korvel::Label* eventTitleLabel MEMBER EventTitleLabel REQUIRED)
  Q_PROPERTY(int slotIndex READ SlotIndex NOTIFY slotIndexChanged)

 public:
  int SlotIndex() const { return slot_index_; }
  void SetSlotIndex(int index);

  Label* OpponentNickname = nullptr;
  Label* OpponentLevel = nullptr;
  Picture* OpponentAvatar = nullptr;
  QQuickItem* EventTitle = nullptr;
  Label* EventTitleLabel = nullptr;

 signals:
  void slotIndexChanged();

 protected:
  // The event's description, shown for a match of an event other than the main one.
  void ShowEvent(const EventInfo& event, bool shown);

 private:
  int slot_index_ = -1;
};

// A running match in the list.
class MatchSlot : public MatchSlotBase {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Label* playerScore MEMBER PlayerScore REQUIRED)
  Q_PROPERTY(korvel::Label* opponentScore MEMBER OpponentScore REQUIRED)
  Q_PROPERTY(korvel::Picture* frameSlot MEMBER FrameSlot REQUIRED)
  Q_PROPERTY(QString playerTurnColor MEMBER PlayerTurnColor REQUIRED)
  Q_PROPERTY(QString opponentTurnColor MEMBER OpponentTurnColor REQUIRED)
  Q_PROPERTY(korvel::TimerHandler* timerHandler MEMBER TimerHandler REQUIRED)

 public:
  void InitMatchSlot(const MatchInfo& match);
  // Counts down to the deadline of the match's stage, while the home is shown.
  void StartMatchTimer(const MatchInfo& match);
  void SetMatchState(const MatchInfo& match);
  // After SetMatchState: the player has the current round to play.
  bool PlayersTurn() const { return players_turn_; }

  Q_INVOKABLE void SelectGameBtn();

  QString RoomId;
  PlayerMatchState MatchState = PlayerMatchState::CanNotPlay;
  Label* PlayerScore = nullptr;
  Label* OpponentScore = nullptr;
  Picture* FrameSlot = nullptr;
  QString PlayerTurnColor;
  QString OpponentTurnColor;
  korvel::TimerHandler* TimerHandler = nullptr;

 private:
  bool players_turn_ = false;
};

// A finished match that the player has not dismissed.
class FinishedMatchSlot : public MatchSlotBase {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Label* matchResultText MEMBER MatchResultText REQUIRED)

 public:
  void InitFinishedMatchSlot(const korvel::FinishedMatchInfo& info);
  void SetScoreAndResultColor(const korvel::FinishedMatchInfo& info);

  // Opens the match's page, fetching its rounds first when they are not held.
  Q_INVOKABLE void SelectGameBtn();
  Q_INVOKABLE void CloseBtn();

  QString WinnerId;
  korvel::FinishedMatchInfo FinishedMatchInfo;
  Label* MatchResultText = nullptr;
};

}  // namespace korvel
