/*
 * Keeps the list of matches in step with the online state by destroying all its rows and building
 * new ones at each match update. Updates are followed only while the panel is enabled, and
 * disabling it drops the rows as well. Each rebuild ends with a sort that groups the rows, numbers
 * them and restacks them under their headers. Rows call back here to open a match's page or to
 * dismiss a finished match.
 */
#include "online/lobby/match_slots_panel.h"

#include "engine/scene/stage.h"
#include "online/lobby/match_result_menu.h"
#include "online/lobby/match_slot.h"
#include "online/lobby/online_menu.h"
#include "online/online_manager.h"

namespace korvel {
namespace {

OnlineManager& Online() { return *OnlineManager::Instance; }

}  // namespace

void MatchSlotsPanel::OnEnable() {
  Online().OnUpdateMatch.Add(this,
                             [this](const auto&, const auto&, const QString&) { InitSlots(); });
}

void MatchSlotsPanel::OnDisable() {
  // The manager may already be gone when the panel is disabled; the rows are still destroyed then.
  if (OnlineManager* online = OnlineManager::Instance) online->OnUpdateMatch.RemoveAll(this);
  DestroySlots();
}

void MatchSlotsPanel::InitSlots() {
  SetActive(true);
  DestroySlots();
  // Copies: a row may look the online state up while it is made.
  for (const MatchInfo& match : std::vector(Online().CurrentMatches)) {
    auto* row = Instantiate<MatchSlot>(MatchSlotPrefab, SlotHolder);
    if (!row) continue;
    row->InitMatchSlot(match);
    CurrentMatchSlots.push_back(row);
  }
  for (const FinishedMatchInfo& info : std::vector(Online().OnlineInfo.finished_matches)) {
    // Dismissed matches can remain in the online state, so they are filtered out here at each
    // rebuild.
    if (Online().IsFinishedRoomIdClosedBefore(info.room_id)) continue;
    auto* row = Instantiate<FinishedMatchSlot>(FinishedMatchSlotPrefab, SlotHolder);
    if (!row) continue;
    row->InitFinishedMatchSlot(info);
    FinishedMatchSlots.push_back(row);
  }
  const bool any = !CurrentMatchSlots.empty() || !FinishedMatchSlots.empty();
  TextNoMatch->setVisible(!any);
  SortSlots();
}

// Top to bottom: the player's turn, the opponent's, the finished matches, each under its header
// and in the order of the online state: the most recently updated first.
void MatchSlotsPanel::SortSlots() {
  std::vector<MatchSlotBase*> mine;
  std::vector<MatchSlotBase*> theirs;
  // PlayersTurn is what InitMatchSlot worked out, so rows must be initialised before they are
  // sorted.
  for (MatchSlot* row : CurrentMatchSlots) (row->PlayersTurn() ? mine : theirs).push_back(row);
  std::vector<MatchSlotBase*> finished(FinishedMatchSlots.begin(), FinishedMatchSlots.end());

  std::vector<QQuickItem*> order;
  int index = 0;
  for (const auto& [header, rows] : {std::pair{HeaderPlayerTrun, &mine},
                                     {HeaderOpponentTrun, &theirs},
                                     {HeaderEndMatch, &finished}}) {
    header->setVisible(!rows->empty());
    if (rows->empty()) continue;
    order.push_back(header);
    for (MatchSlotBase* row : *rows) {
      // The index counts rows across all groups and skips headers: one row of the player's, none
      // of the opponent's and two finished ones get 0, 1 and 2.
      row->SetSlotIndex(index++);
      order.push_back(row);
    }
  }
  if (order.empty()) return;
  const QList<QQuickItem*> children = SlotHolder->childItems();
  // An item cannot be stacked before itself, hence the check. Once the first item leads, each
  // later one is placed right after its predecessor, which puts the whole chain in order.
  if (children.front() != order.front()) order.front()->stackBefore(children.front());
  for (size_t i = 1; i < order.size(); ++i) order[i]->stackAfter(order[i - 1]);
}

void MatchSlotsPanel::DestroySlots() {
  // The exchange empties the member list before any row is destroyed, so the panel never holds
  // pointers to destroyed rows.
  for (MatchSlot* row : std::exchange(CurrentMatchSlots, {})) Destroy(row);
  for (FinishedMatchSlot* row : std::exchange(FinishedMatchSlots, {})) Destroy(row);
}

void MatchSlotsPanel::OpenMatchResult(const MatchInfo& match) {
  MatchResultMenu::Show();
  MatchResultMenu::Get().InitMatchResultMenu(match);
}

void MatchSlotsPanel::OpenFinishedMatchResult(const FinishedMatchInfo& info) {
  MatchResultMenu::Show();
  MatchResultMenu::Get().InitFinishedMatchResultMenu(info);
}

void MatchSlotsPanel::DeleteFinishedSlot(const QString& room_id) {
  if (FinishedMatchSlot* row = FindFinishedSlot(room_id)) {
    std::erase(FinishedMatchSlots, row);
    Destroy(row);
  }
  // Has to come before InitSlots, which would otherwise build the dismissed row again.
  Online().CaheClosedFinishedRoomId(room_id);
  InitSlots();
}

FinishedMatchSlot* MatchSlotsPanel::FindFinishedSlot(const QString& room_id) const {
  const auto found = std::ranges::find_if(FinishedMatchSlots, [&](const FinishedMatchSlot* row) {
    return row->FinishedMatchInfo.room_id == room_id;
  });
  return found == FinishedMatchSlots.end() ? nullptr : *found;
}

void MatchSlotsPanel::ExitGameSlot() { OnlineMenu::ExitOnline(); }

}  // namespace korvel

#include "moc_match_slots_panel.cpp"
