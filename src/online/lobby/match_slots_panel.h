#pragma once

#include <QQmlComponent>
#include <vector>

#include "engine/scene/unique.h"
#include "engine/widgets/label.h"
#include "online/match/finished_match_info.h"
#include "online/match/match_info.h"

namespace korvel {

class MatchSlot;
class FinishedMatchSlot;

// The player's matches on the online home, in three groups under their headers: the player's
// turn, the opponent's, and the finished ones. Every change of a match rebuilds the list.
class MatchSlotsPanel : public Unique<MatchSlotsPanel> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* slotHolder MEMBER SlotHolder REQUIRED)
  Q_PROPERTY(QQuickItem* headerPlayerTrun MEMBER HeaderPlayerTrun REQUIRED)
  Q_PROPERTY(QQuickItem* headerOpponentTrun MEMBER HeaderOpponentTrun REQUIRED)
  Q_PROPERTY(QQuickItem* headerEndMatch MEMBER HeaderEndMatch REQUIRED)
  Q_PROPERTY(QQuickItem* textNoMatch MEMBER TextNoMatch REQUIRED)
  Q_PROPERTY(QQmlComponent* matchSlotPrefab MEMBER MatchSlotPrefab REQUIRED)
  Q_PROPERTY(QQmlComponent* finishedMatchSlotPrefab MEMBER FinishedMatchSlotPrefab REQUIRED)

 public:
  void InitSlots();
  void OpenMatchResult(const MatchInfo& match);
  void OpenFinishedMatchResult(const FinishedMatchInfo& info);
  // Dismisses a finished match for good.
  void DeleteFinishedSlot(const QString& room_id);
  // The finished row of that room, if one is shown.
  FinishedMatchSlot* FindFinishedSlot(const QString& room_id) const;
  static void ExitGameSlot();

  QQuickItem* SlotHolder = nullptr;
  QQuickItem* HeaderPlayerTrun = nullptr;
  QQuickItem* HeaderOpponentTrun = nullptr;
  QQuickItem* HeaderEndMatch = nullptr;
  QQuickItem* TextNoMatch = nullptr;
  QQmlComponent* MatchSlotPrefab = nullptr;
  QQmlComponent* FinishedMatchSlotPrefab = nullptr;
  std::vector<MatchSlot*> CurrentMatchSlots;  // Owned by the panel, as children of SlotHolder.
  std::vector<FinishedMatchSlot*> FinishedMatchSlots;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void DestroySlots();
  void SortSlots();
};

}  // namespace korvel
