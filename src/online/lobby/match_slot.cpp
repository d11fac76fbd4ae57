/*
 * Fills the rows of the match list and reacts to taps on them. A running row keeps only the room
 * id and looks the match up again when tapped, whereas a finished row keeps a copy of its match.
 * Opening and dismissing go through the slots panel, which owns the lists of rows. If a finished
 * match has no rounds yet, they are requested first, stored in the online state, and the page
 * opens when the answer arrives.
 */
#include "online/lobby/match_slot.h"

#include "core/profile/profile.h"
#include "core/requests/retry_dialog.h"
#include "core/text/fa.h"
#include "core/text/language_manager.h"
#include "core/time/utc_time_helper.h"
#include "online/api/online_api.h"
#include "online/lobby/match_rules.h"
#include "online/lobby/match_slots_panel.h"
#include "online/lobby/online_menu.h"
#include "online/online_manager.h"

namespace korvel {
namespace {

OnlineManager& Online() { return *OnlineManager::Instance; }

QString Text(Texts text) { return LanguageManager::GetText(text); }

// An event without a title counts as none, so its row shows no event line.
bool IsSideEvent(const EventInfo& event) {
  return !event.title.isEmpty() && !OnlineManager::CheckIfMainEvent(event.title);
}

Texts ResultText(match_rules::Outcome outcome) {
  switch (outcome) {
    case match_rules::Outcome::Win:
      return Texts::Online_Win;
    case match_rules::Outcome::Lose:
      return Texts::Online_Lose;
    case match_rules::Outcome::Draw:
      return Texts::Online_Draw;
    case match_rules::Outcome::Spoiled:
      break;
  }
  return Texts::Online_Unfinished;
}

// The rows are built again at every change, so the rounds are kept with the match in the online
// state, and its page opens from there.
void FetchRounds(const QString& room_id) {
  // The callbacks hold the room id by value and no row, because the tapped row may be destroyed by
  // a rebuild before the answer comes. A failed request offers a retry that runs this function
  // again.
  OnlineApi::FinishedMatchInfoRequest(
      room_id, [room_id](const ServerReply<FinishedMatchExtraInfo>& reply) {
        if (!reply.status.Status()) {
          ShowRetryDialog(reply.status, [room_id] { FetchRounds(room_id); });
          return;
        }
        auto& finished = Online().OnlineInfo.finished_matches;
        const auto entry = std::ranges::find(finished, room_id, &FinishedMatchInfo::room_id);
        // The list may have changed during the request, so the match is searched for only now, and
        // the answer is dropped if it or the panel is gone.
        if (!reply.result || entry == finished.end() || !MatchSlotsPanel::Instance) return;
        entry->FillExtraInfo(*reply.result);
        MatchSlotsPanel::Instance->OpenFinishedMatchResult(*entry);
      });
}

}  // namespace

void MatchSlotBase::SetSlotIndex(int index) {
  // The new index is stored before the signal, so listeners read the new value; setting the same
  // index again emits nothing.
  if (std::exchange(slot_index_, index) != index) emit slotIndexChanged();
}

void MatchSlotBase::ShowEvent(const EventInfo& event, bool shown) {
  EventTitle->setVisible(shown);
  if (shown) EventTitleLabel->SetText(Fa::faConvert(event.description));
}

void MatchSlot::InitMatchSlot(const MatchInfo& match) {
  RoomId = match.room_id;
  PlayerScore->SetText(QString::number(match.GetPlayerTotalScore()));
  const std::optional<MatchInfo::Player> opponent = match.GetOppponent();
  if (match.waiting_mode || !opponent) {
    OpponentNickname->SetText(Text(Texts::Online_Unknown));
    OpponentAvatar->SetSprite(OnlineMenu::UnknonwOpponent());
    OpponentLevel->SetText({});
  } else {
    OpponentNickname->SetText(Fa::faConvert(opponent->nick_name));
    OpponentAvatar->SetSprite(OnlineMenu::AvatarOf(opponent->avatar_id));
    OpponentLevel->SetText(QString::number(opponent->level));
    OpponentScore->SetText(QString::number(match_rules::ShownOpponentTotal(match)));
  }
  ShowEvent(match.event_info, IsSideEvent(match.event_info));
  if (IsActive()) StartMatchTimer(match);
  SetMatchState(match);
}

void MatchSlot::StartMatchTimer(const MatchInfo& match) {
  // Runs ahead of the check on the home, so the row's earlier routines stop even when no new
  // countdown starts.
  StopRoutines();
  const OnlineMenu* home = OnlineMenu::Instance;
  if (!home || !home->IsActive()) return;
  // The timer takes the time left, not the deadline: an end of 1000 at time 940 gives 60.
  TimerHandler->StartTimer(match.match_timer.EndTime - UtcTimeHelper::UtcTimestamp(), {},
                           /*check_on_pause=*/true);
}

void MatchSlot::SetMatchState(const MatchInfo& match) {
  // The frame follows this answer rather than MatchState. The two can differ: MatchState may still
  // be CanPlay while a log of the current round makes it the opponent's turn.
  players_turn_ = match_rules::IsPlayersTurn(match, CurrentProfile().Part<OnlineLogClass>());
  FrameSlot->SetSprite(players_turn_ ? PlayerTurnColor : OpponentTurnColor);
  const std::optional<MatchInfo::Player> player = match.GetPlayer();
  MatchState = player ? player->state : PlayerMatchState::CanNotPlay;
}

void MatchSlot::SelectGameBtn() {
  // A match that has left the online state since the row was built yields nothing, and the tap
  // does nothing.
  if (const std::optional<MatchInfo> match = Online().GetMatchInfo(RoomId)) {
    MatchSlotsPanel::Instance->OpenMatchResult(*match);
  }
}

// Inside this class the plain name FinishedMatchInfo means the member, so the type has to be
// written with its namespace.
void FinishedMatchSlot::InitFinishedMatchSlot(const korvel::FinishedMatchInfo& info) {
  if (info.opponent_nickname.isEmpty()) {
    // The match ended before an opponent came.
    OpponentNickname->SetText(Text(Texts::Online_Unknown));
    OpponentAvatar->SetSprite(OnlineMenu::UnknonwOpponent());
  } else {
    OpponentNickname->SetText(Fa::faConvert(info.opponent_nickname));
    OpponentAvatar->SetSprite(OnlineMenu::AvatarOf(info.opponent_avatar));
    OpponentLevel->SetText(QString::number(info.opponent_level));
  }
  WinnerId = info.winner_id;
  SetScoreAndResultColor(info);
  ShowEvent(info.event_info, IsSideEvent(info.event_info) && !Online().IsLearnRoom(info.room_id));
  // The tap, the close button and the panel's search by room id all read this copy, so it must be
  // set before the row is used.
  FinishedMatchInfo = info;
}

void FinishedMatchSlot::SetScoreAndResultColor(const korvel::FinishedMatchInfo& info) {
  MatchResultText->SetText(Text(ResultText(match_rules::FinishedOutcome(info, OnlinePlayerId()))));
}

void FinishedMatchSlot::SelectGameBtn() {
  if (FinishedMatchInfo.extra_info_exist) {
    MatchSlotsPanel::Instance->OpenFinishedMatchResult(FinishedMatchInfo);
  } else {
    FetchRounds(FinishedMatchInfo.room_id);
  }
}

void FinishedMatchSlot::CloseBtn() {
  MatchSlotsPanel::Instance->DeleteFinishedSlot(FinishedMatchInfo.room_id);
}

}  // namespace korvel

#include "moc_match_slot.cpp"
