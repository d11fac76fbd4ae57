/*
 * Keeps the state of the online session and applies to it what the server and the rooms send. Live
 * match updates and replayed room copies share one path, OnUpdateMatchIns, which treats the match
 * as running or finished, changes CurrentMatches and OnlineInfo, and then raises OnUpdateMatch. A
 * new init reply is taken in three steps that build on each other: store the reply, replay the
 * room copies, then prune what belongs to no known room. Unsent rounds, hint counts and caches
 * live in the profile part behind Log(), so they outlast the session state that Clear empties.
 */
#include "online/online_manager.h"

#include <QDebug>
#include <algorithm>
#include <limits>

#include "core/analytics/analytics_manager.h"
#include "core/dialog/dialog.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/storage_manager.h"
#include "core/requests/retry_dialog.h"
#include "core/sound/sound_manager.h"
#include "online/api/online_api.h"
#include "online/lobby/online_menu.h"
#include "online/rooms/match_make_filter.h"
#include "online/rooms/room_disconnector.h"
#include "online/rooms/room_event_listener.h"
#include "online/rooms/room_event_sender.h"
#include "online/rooms/room_profile.h"
#include "online/round/online_level_manager_new.h"
#include "rewards/shop/shop.h"

namespace korvel {
namespace {

constexpr size_t kMaxClosedRoomIds = 20;
constexpr char kResentFromBackground[] = "bg_1";

// A reference to the live part of the profile, so a change made through it also needs SaveLog.
OnlineLogClass& Log() { return CurrentProfile().Part<OnlineLogClass>(); }
void SaveLog() { ProfileHelper::SavePart<OnlineLogClass>(); }

bool Contains(const std::vector<QString>& ids, const QString& id) {
  return std::ranges::count(ids, id) > 0;
}

// The room whose round is on the board now, if any.
QString PlayingRoomId() {
  const OnlineLevelManagerNew* round = OnlineLevelManagerNew::Instance;
  return round ? round->RoomId : QString();
}

// Drops the hint and slot caches of the rooms that `drop` names; true when there were any.
template <class Predicate>
bool DropCaches(OnlineLogClass& log, Predicate drop) {
  const size_t hints =
      std::erase_if(log.HintCache, [&](const HintCacheModel& hint) { return drop(hint.RoomId); });
  // The sum makes both erasures run; with || a dropped hint would leave the slot cache untouched.
  return hints + std::erase_if(log.SlotCache, drop) > 0;
}

// A level's target counts as given only when the server filled it in.
std::optional<LevelsMaxXp> GivenLevelInfo(const LevelsMaxXp& info) {
  // All zeros are the record's defaults, which is also what a missing key leaves behind.
  if (info.level == 0 && info.max_xp == 0 && info.prize == 0) return std::nullopt;
  return info;
}

}  // namespace

void OnlineManager::OnCreate() {
  ReceiveBoughtGems(
      this, [](int gems) { SetGem(gems, /*update_label=*/true, UpdateCurrencyEnum::Give); });
  // Numbering goes on from the list's size, so a picture's index equals its avatar number. The
  // first missing number ends the search: without avatar_5, avatar_6 is not loaded either.
  for (int number = static_cast<int>(ProfilePicList.size());; ++number) {  // As many as are drawn.
    Sprite avatar("online/avatar_" + QString::number(number));
    if (!avatar.Exists()) break;
    ProfilePicList.push_back(std::move(avatar));
  }
  if (RoomEventListener* listener = RoomEventListener::Instance) {
    listener->OnUpdateCurrentMatch.Add(this, &OnlineManager::OnUpdateMatchIns);
    listener->OnReceiveMessage.Add(this, &OnlineManager::OnMessageReceive);
  }
  OnUpdatePlayerAvatar.Add(this, [this](int pic_id) {
    OnlineInfo.online_profile.pic_id = pic_id;
    PublishRoomProfile();
  });
  OnUpdatePlayerNickName.Add(this, [this](const QString& nickname) {
    OnlineProfile& profile = OnlineInfo.online_profile;
    profile.nickname = nickname;
    // Keeps the local count of changes left in step until the next init reply replaces the
    // profile.
    profile.max_change_nick -= 1;
    PublishRoomProfile();
  });
}

bool OnlineManager::IsOnlineUnlock() const {
  return CurrentProfile().Game.HasPassed(UnlockSeasonId, UnlockLevelId);
}

// Init replaces the balance, Give adds to it and Take subtracts. The sum is made in 64 bits and
// then clamped, so taking 50 from 30 leaves 0, and giving at the largest int stays there instead
// of overflowing. Without a manager the call does nothing.
void OnlineManager::SetGem(int value, bool update_label, UpdateCurrencyEnum type) {
  OnlineManager* self = Instance;
  if (!self) return;
  SafeInt& gem = self->OnlineInfo.online_profile.Gem;
  std::int64_t count = gem.GetValue();
  switch (type) {
    case UpdateCurrencyEnum::Init:
      count = value;
      break;
    case UpdateCurrencyEnum::Give:
      count += value;
      break;
    case UpdateCurrencyEnum::Take:
      count = std::max<std::int64_t>(0, count - value);
      break;
  }
  const int kept =
      static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
  gem = SafeInt(kept);
  if (update_label) self->OnGemChanged.Raise(kept);
}

std::optional<MatchInfo> OnlineManager::GetMatchInfo(const QString& room_id) const {
  const MatchInfo* match = FindMatch(room_id);
  if (!match) return std::nullopt;
  return *match;
}

// The pointer leads into CurrentMatches and holds only until that list next changes, which any
// match update does. Use GetMatchInfo for a copy that must last longer.
const MatchInfo* OnlineManager::FindMatch(const QString& room_id) const {
  const auto found = std::ranges::find(CurrentMatches, room_id, &MatchInfo::room_id);
  return found == CurrentMatches.end() ? nullptr : &*found;
}

const FinishedMatchInfo* OnlineManager::FindFinishedMatch(const QString& room_id) const {
  const auto& finished = OnlineInfo.finished_matches;
  const auto found = std::ranges::find(finished, room_id, &FinishedMatchInfo::room_id);
  return found == finished.end() ? nullptr : &*found;
}

QString OnlineManager::GetRoomsIds() const {
  QStringList ids;
  for (const MatchInfo& match : CurrentMatches) ids << match.room_id;
  return match_make_filter::FilterList(ids);
}

bool OnlineManager::CheckFreeSlotExist() const {
  // With max_games 3, two running matches leave room for another; at three, only an unused extra
  // slot does.
  return static_cast<int>(CurrentMatches.size()) < OnlineInfo.max_games ||
         OnlineInfo.extra_slot_exist();
}

// Not a pure query: with no active event it also shows the notice that leads out of the online
// mode.
bool OnlineManager::CheckEventInfo() const {
  if (!OnlineInfo.active_events.empty()) return true;
  // Without an event there is nothing to play: the session ends with the dialog.
  ShowNotice(Texts::AnErrorOccurred, [](bool) { OnlineMenu::ExitOnline(); });
  return false;
}

bool OnlineManager::CheckIfMainEvent(const QString& title) {
  const EventsModel* main = Instance ? Instance->OnlineInfo.MainEvent() : nullptr;
  return main && main->title == title;
}

std::optional<Sprite> OnlineManager::ProfilePic(int number) const {
  // The number can come from a player's record, so one without a picture gives none rather than an
  // index outside the list.
  if (number < 0 || number >= static_cast<int>(ProfilePicList.size())) return std::nullopt;
  return ProfilePicList[number];
}

std::optional<Sprite> OnlineManager::ProfilePic(const QString& avatar_id) const {
  const std::optional<int> number = AvatarNumber(avatar_id);
  return number ? ProfilePic(*number) : std::nullopt;
}

bool OnlineManager::IsLearnRoom(const QString& room_id) const {
  // The test for empty keeps an empty room id from counting as the learn room while there is none.
  return !LearnRoomId.isEmpty() && room_id == LearnRoomId;
}

bool OnlineManager::IsFinishedRoomIdClosedBefore(const QString& room_id) {
  std::vector<QString>& closed = Log().LastRoomIds;
  // The list is trimmed here and not where ids are added, one oldest id per call: with 22 ids
  // stored, the first call leaves 21 and the next 20.
  if (closed.size() > kMaxClosedRoomIds) {
    closed.erase(closed.begin());
    SaveLog();
  }
  return Contains(closed, room_id);
}

void OnlineManager::CaheClosedFinishedRoomId(const QString& room_id) {
  Log().LastRoomIds.push_back(room_id);
  SaveLog();
}

// Finds the room's log or creates and saves an empty one. The pointer leads into log.Rooms, so
// don't keep it across anything that adds or removes room logs.
OnlineClientRoomLog* OnlineManager::BuildClientRoomLog(const QString& room_id) {
  OnlineLogClass& log = Log();
  if (OnlineClientRoomLog* existing = log.GetRoomLog(room_id)) return existing;
  log.Rooms.push_back({.RoomId = room_id});
  SaveLog();
  return &log.Rooms.back();
}

void OnlineManager::SendMatchRoundResult(const QString& room_id, const RoundResultLog& round_log) {
  EventData<RoundResultLog> envelope(round_log, room_event::kRoundResult);
  // RoundResultLog has no room id of its own; the envelope is what names the room.
  envelope.RoomId = room_id;
  RoomEventSender::SendRoundResult(envelope);
}

void OnlineManager::OnUpdateMatchIns(const EventData<MatchInfo>& event_info) {
  const MatchInfo& match = event_info.Data;
  if (match.room_id.isEmpty()) {
    qWarning() << "OnUpdateMatchIns: an update without its room";
    return;
  }
  if (match.is_match_finish) {
    ApplyFinishedMatch(match);
  } else {
    ApplyRunningMatch(match);
  }
}

// `match` must not refer to an element of CurrentMatches, because the stored copy is erased before
// the new one is inserted.
void OnlineManager::ApplyRunningMatch(const MatchInfo& match) {
  const auto stored = std::ranges::find(CurrentMatches, match.room_id, &MatchInfo::room_id);
  if (stored != CurrentMatches.end()) {
    // With 7 stored, an update numbered 6 is dropped, another 7 is applied again, and an
    // unnumbered 0 is applied whatever is stored.
    if (match.raise_id != 0 && match.raise_id < stored->raise_id) {
      qWarning().noquote() << "OnUpdateMatchIns rejected.Reason: raiseId (" +
                                  QString::number(match.raise_id) + ") < (" +
                                  QString::number(stored->raise_id) + ")"
                           << match.room_id;
      return;
    }
    CurrentMatches.erase(stored);
  }
  // The match goes to the front, so the list runs from the latest updated to the oldest.
  CurrentMatches.insert(CurrentMatches.begin(), match);
  CheckPlayerStateOnMatches(match);
  OnUpdateMatch.Raise(match, std::nullopt, match.room_id);
}

// The same finished match can arrive more than once, for example live and again from a room copy.
// Experience and level are set, not added, so repeating them changes nothing; the statistics and
// the gems each have their own guard against counting twice.
void OnlineManager::ApplyFinishedMatch(const MatchInfo& match) {
  const QString& room_id = match.room_id;
  std::erase_if(CurrentMatches,
                [&](const MatchInfo& running) { return running.room_id == room_id; });
  const std::optional<MatchInfo::PlayerMatchResult> result = match.GetPlayerMatchResult();
  if (result) {
    UpdateXpAndLevelInOnlineInfo(result->new_xp, result->new_level,
                                 GivenLevelInfo(result->new_level_info));
  }
  PublishRoomProfile();
  // The entry inserted here is also what stops a repeated update from counting in the statistics
  // again. A match_log_state other than 0 skips both the entry and the statistics.
  if (!FindFinishedMatch(room_id) && match.match_result.match_log_state == 0) {
    auto& finished = OnlineInfo.finished_matches;
    finished.insert(finished.begin(), ConvertCurrentMatchInfoToFinishedMatchInfo(match));
    if (!IsLearnRoom(room_id)) UpdateProfileStats(match, /*is_learn=*/false);
  }
  {
    // The block ends the transaction before gems are given and handlers run.
    const StorageManager::Transaction together;
    OnlineLogClass& log = Log();
    const bool room_log_removed = log.RemoveRoomLog(room_id);
    // DropCaches stands on the left of || so that it runs even when a room log was removed. It
    // names this room itself because cur_rooms, which dates from the last init reply, may still
    // list it, and RemoveFinishedHintSlotCahe would then keep its caches.
    if (DropCaches(log, [&](const QString& cached) { return cached == room_id; }) ||
        room_log_removed) {
      SaveLog();
    }
    RemoveFinishedHintSlotCahe();
  }
  // One prize per room until the next init reply, which brings a new balance and clears this list.
  // With 100 gems and a prize of 20, a repeated update still leaves 120, not 140.
  if (result && !Contains(CacheLastGiveGemMatch, room_id)) {
    SetGem(result->gem_prize, true, UpdateCurrencyEnum::Give);
    CacheLastGiveGemMatch.push_back(room_id);
  }
  OnUpdateMatch.Raise(match, std::nullopt, room_id);
}

// Sends a stored round again when the server still expects something of the player for the current
// round, which suggests that its result has not been counted.
void OnlineManager::CheckPlayerStateOnMatches(const MatchInfo& match) {
  // The room on the board is left to its own round. With no round on the board the id is empty,
  // which matches no update, since OnUpdateMatchIns turns away empty room ids.
  if (match.room_id == PlayingRoomId()) return;
  const std::optional<MatchInfo::Player> player = match.GetPlayer();
  if (!player || (player->state != PlayerMatchState::CanPlay &&
                  player->state != PlayerMatchState::WaitForResult)) {
    return;
  }
  RoundResultLog* unsent = Log().GetRoundLog(match.room_id, match.current_round_id);
  if (!unsent) return;
  unsent->state = kResentFromBackground;
  // A copy, because `unsent` points into the profile's log, and sending must not depend on that
  // log staying unchanged.
  const RoundResultLog round_log = *unsent;
  SaveLog();
  SendMatchRoundResult(match.room_id, round_log);
}

void OnlineManager::OnMatchMakeFinish(const MatchInfo& match_data) {
  if (SoundManager* sound = SoundManager::Instance) sound->PlaySound(SoundEnum::HintSelect, true);
  const QString room_id = match_data.room_id;
  // A room update may have stored this match already; that copy is kept, as it may be newer.
  if (!FindMatch(room_id)) CurrentMatches.insert(CurrentMatches.begin(), match_data);
  // The match must be in CurrentMatches by now, since the slot check counts it. OnMatchReady waits
  // until the slot is settled.
  CheckAndConsumeExtraSlot(room_id,
                           Weak(this, [this, room_id](bool) { OnMatchReady.Raise(room_id); }));
}

void OnlineManager::CheckAndConsumeExtraSlot(const QString& room_id,
                                             std::function<void(bool)> callback) {
  // The new match is already counted, hence > where CheckFreeSlotExist has <: with max_games 3,
  // the fourth match needs the slot and the third does not.
  const bool needs_slot = static_cast<int>(CurrentMatches.size()) > OnlineInfo.max_games;
  if (!needs_slot || !OnlineInfo.extra_slot_exist()) {
    if (callback) callback(true);
    return;
  }
  Log().AddSlotCache(room_id);
  // Held in a member rather than passed along, so that it survives however many retries
  // ConsumeSlot takes.
  CacheCheckConsumeExtraSlotCallback = std::move(callback);
  ConsumeSlot(OnlineInfo.extra_slot->slot_id);
}

void OnlineManager::ConsumeSlot(const QString& slot_id) {
  OnlineApi::ConsumeSlotRequest(
      slot_id, Weak(this, [this, slot_id](const ServerReply<ExtraSlotConsume>& reply) {
        if (reply.Ok()) {
          OnlineInfo.extra_slot.reset();
          // The callback is taken out of the member before it runs, so it may itself start another
          // slot check.
          const auto callback = std::exchange(CacheCheckConsumeExtraSlotCallback, {});
          if (callback) callback(true);
          return;
        }
        ShowRetryDialog(reply.status, Weak(this, [this, slot_id] { ConsumeSlot(slot_id); }),
                        Weak(this, [this] {
                          // Giving up on the retry forgets the slot locally and leaves the online
                          // mode; the waiting callback is not called.
                          OnlineInfo.extra_slot.reset();
                          OnlineMenu::ExitOnline();
                        }));
      }));
}

void OnlineManager::CheckHints(HintCallback callback) { CheckQueueHints(std::move(callback)); }

// Callers that come while a count is being sent join the queue and share its answer, so one
// request runs at a time. An empty callback only starts the exchange.
void OnlineManager::CheckQueueHints(HintCallback callback) {
  if (callback) hint_callbacks_.push_back(std::move(callback));
  if (!SendingHint) SendHintCount();
}

void OnlineManager::SendHintCount() {
  const int local = Log().LocalOnlineHintId;
  // Equal counts mean the server knows of every hint taken, so the queue is answered at once,
  // without a reply to pass on.
  if (local == OnlineInfo.last_hint) {
    AnswerHints(true, std::nullopt);
    return;
  }
  SendingHint = true;
  OnlineApi::SendOnlineHint(local,
                            Weak(this, [this, local](const ServerReply<OnlineHintResponse>& reply) {
                              OnHintReply(local, reply);
                            }));
}

// Brings the phone's hint count and the server's together, sending again until they agree or an
// answer changes nothing. SendingHint stays true between the rounds, so new callers keep queueing.
void OnlineManager::OnHintReply(int sent, const ServerReply<OnlineHintResponse>& reply) {
  if (!reply.Ok()) {
    AnswerHints(false, reply.result);
    return;
  }
  const OnlineHintResponse& answer = *reply.result;
  int& server = OnlineInfo.last_hint;
  OnlineLogClass& log = Log();
  switch (answer.state) {
    case OnlineHintStateEnum::NotEnoughGem:
      server = std::max(server, answer.last_hint);
      // True here means that the exchange worked, not that the hint was granted; the callback must
      // read the state in the reply.
      AnswerHints(true, answer);
      return;
    case OnlineHintStateEnum::Success:
    case OnlineHintStateEnum::LastHintIsLess: {
      const int server_before = server;
      const int local_before = log.LocalOnlineHintId;
      server = std::max(server, answer.last_hint);
      // The server's count replaces the local one only if no hint was taken since. Say the server
      // had 3 and 5 was sent: a reply of 4 tagged 5 sets both to 4, and the next round finds them
      // equal. Had the player reached 6 meanwhile, 6 would stay and be sent.
      if (log.LocalOnlineHintId == answer.delivery_tag) {
        log.LocalOnlineHintId = answer.last_hint;
        SaveLog();
      }
      const bool moved = server != server_before || log.LocalOnlineHintId != local_before;
      // A hint taken meanwhile is a new count to send; the same count again would get the same
      // answer for ever.
      if (!moved && log.LocalOnlineHintId == sent) {
        AnswerHints(false, answer);
      } else {
        SendHintCount();
      }
      return;
    }
  }
  AnswerHints(false, answer);  // A state this game does not know.
}

void OnlineManager::AnswerHints(bool ok, const std::optional<OnlineHintResponse>& reply) {
  // The flag and the queue are reset before any callback runs, so a callback may call CheckHints
  // again: that starts a new exchange and does not alter the list being walked.
  SendingHint = false;
  for (const HintCallback& callback : std::exchange(hint_callbacks_, {})) callback(ok, reply);
}

void OnlineManager::UpdateXpAndLevelInOnlineInfo(int new_xp, int new_level,
                                                 const std::optional<LevelsMaxXp>& new_level_info) {
  OnlineProfile& profile = OnlineInfo.online_profile;
  profile.xp = new_xp;
  profile.Level = SafeInt(new_level);
  // Without a given target new_max_xp keeps its value. Otherwise the target is also noted in
  // old_level_xps, once per level.
  if (!new_level_info) return;
  profile.new_max_xp = new_level_info->max_xp;
  auto& known = OnlineInfo.old_level_xps;
  if (std::ranges::count(known, new_level_info->level, &LevelsMaxXp::level) == 0) {
    known.push_back(*new_level_info);
  }
}

void OnlineManager::UpdateProfileStats(const MatchInfo& match, bool is_learn) {
  // Before an init reply the profile is empty, and counting onto it would give false totals, so
  // the case is reported instead.
  if (!init_received_) {
    AnalyticsManager::NewReport("UpdateProfileStats", 1, {"OnlineInfo", "match"},
                                {"nULL", ToJson(match)});
    return;
  }
  const MatchInfo::MatchResult& result = match.match_result;
  if (result.match_spoiled) return;  // A voided match is neither won, lost nor drawn.
  OnlineProfile& profile = OnlineInfo.online_profile;
  profile.all_games += 1;
  if (result.is_draw()) {
    profile.draw_games += 1;
  } else if (result.winner_id == OnlinePlayerId()) {
    profile.win_games += 1;
  } else {
    profile.lose_games += 1;
  }
  // A learn match counts as a game, but its words do not.
  if (is_learn) return;
  GameStats& stats = profile.game_stats;
  int* const by_length[] = {&stats.w3, &stats.w4, &stats.w5, &stats.w6, &stats.w7};
  for (const MatchInfo::PlayerRoundLog& round : match.GetThisPlayerRoundsLogs()) {
    for (const WordTimeLog& found : round.found_words) {
      const qsizetype length = found.word.size();
      // The table starts at length 3, so a 5-letter word adds to index 2, which is w5. Other
      // lengths are not counted.
      if (length >= 3 && length <= 7) *by_length[length - 3] += 1;
    }
  }
}

FinishedMatchInfo OnlineManager::ConvertCurrentMatchInfoToFinishedMatchInfo(
    const MatchInfo& match) {
  FinishedMatchInfo finished{
      .room_id = match.room_id,
      .winner_id = match.match_result.winner_id,
      .match_canceled = match.match_result.match_canceled,
      .match_spoiled = match.match_result.match_spoiled,
      .is_surrender = match.match_result.is_surrender,
      .event_info = match.event_info,
  };
  // While the room waits, opponent_id stays empty as well, which keeps the match out of
  // GetIgnoreOpponents. A match that is not waiting but has no opponent keeps the record's
  // defaults.
  if (match.waiting_mode) {
    // The nickname stays empty: the screens show every empty one as unknown, in their own shaping.
    finished.opponent_avatar = "0";
  } else if (const std::optional<MatchInfo::Player> opponent = match.GetOppponent()) {
    finished.opponent_avatar = opponent->avatar_id;
    finished.opponent_level = opponent->level;
    finished.opponent_nickname = opponent->nick_name;
    finished.opponent_id = opponent->id;
  }
  finished.FillExtraInfo(FinishedMatchExtraInfo(match.rounds_logs));
  return finished;
}

void OnlineManager::Init_OnRestInitRecive(OnlineInitModel response) {
  CacheLastGiveGemMatch.clear();
  // A finished learn match that the reply does not list is carried over from the old state. It has
  // to be copied before OnlineInfo is replaced, because `learn` points into the old list.
  if (const FinishedMatchInfo* learn = FindFinishedMatch(LearnRoomId);
      init_received_ && learn && IsLearnRoom(learn->room_id)) {
    const auto& fresh = response.finished_matches;
    if (std::ranges::count(fresh, learn->room_id, &FinishedMatchInfo::room_id) == 0) {
      response.finished_matches.push_back(*learn);
    }
  }
  OnlineInfo = std::move(response);
  init_received_ = true;
  // Running matches are dropped, except the learn match; Init_OnRoomsInfoRecive fills the list
  // again from the room copies.
  std::erase_if(CurrentMatches,
                [this](const MatchInfo& match) { return !IsLearnRoom(match.room_id); });
  // The balance is already in the new profile. Setting it again clamps it and raises OnGemChanged
  // for the labels.
  SetGem(OnlineInfo.online_profile.Gem.GetValue(), true, UpdateCurrencyEnum::Init);
  PublishRoomProfile();
}

// Replays each stored match as if it had just arrived, so the raise_id rule holds here too: a copy
// older than an update already applied is dropped. Rooms without a stored match are skipped.
void OnlineManager::Init_OnRoomsInfoRecive(const RoomsBackups& backups) {
  for (const RoomBackup& backup : backups.Rooms) {
    const MatchInfo* match = backup.Match();
    if (!match) continue;
    EventData<MatchInfo> replay(*match, room_event::kMatchUpdate, EventStateEnum::OnRejoin);
    replay.RoomId = match->room_id;
    OnUpdateMatchIns(replay);
  }
}

void OnlineManager::Init_OnSocketConnectingFinishSuccess() {
  // Runs after the room copies are replayed, because a room that only FindMatch knows would
  // otherwise lose its log, and with it any unsent round.
  const bool dropped = std::erase_if(Log().Rooms, [this](const OnlineClientRoomLog& room) {
                         return !OnlineInfo.InCurRooms(room.RoomId) && !FindMatch(room.RoomId) &&
                                !IsLearnRoom(room.RoomId);
                       }) > 0;
  if (dropped) SaveLog();
  if (!LastPlayedRoomId.isEmpty() && !FindFinishedMatch(LastPlayedRoomId) &&
      !OnlineInfo.InCurRooms(LastPlayedRoomId) && !IsLearnRoom(LastPlayedRoomId) &&
      OnUpdateMatch.HasHandlers()) {
    // The page of that match learns that it is gone.
    const QString gone = LastPlayedRoomId;
    OnUpdateMatch.Raise(std::nullopt, FinishedMatchInfo{.room_id = gone, .match_spoiled = true},
                        gone);
  }
  // Walks a copy of the list, so handlers may change finished_matches.
  for (const FinishedMatchInfo& finished : std::vector(OnlineInfo.finished_matches)) {
    OnUpdateMatch.Raise(std::nullopt, finished, finished.room_id);
  }
  RemoveFinishedHintSlotCahe();
}

void OnlineManager::RemoveFinishedHintSlotCahe() {
  // A room made since the last init reply is running, though the reply does not list it.
  const auto gone = [this](const QString& room_id) {
    return !OnlineInfo.InCurRooms(room_id) && !FindMatch(room_id);
  };
  if (DropCaches(Log(), gone)) SaveLog();
}

// Only these two reasons end the whole session. For the others nothing changes here, and false
// leaves the kick to the caller.
bool OnlineManager::OnKickFinish(KickReasonEnum reason) {
  if (reason != KickReasonEnum::VersionTotalForceExpired &&
      reason != KickReasonEnum::MissingArgument) {
    return false;
  }
  Clear();
  return true;
}

// The state is emptied at once, but Clearing stays true until the disconnector reports back.
void OnlineManager::Clear() {
  Clearing = true;
  OnlineInfo = {};
  init_received_ = false;
  CurrentMatches.clear();
  RoomDisconnector::Start(Weak(this, [this] { Clearing = false; }));
}

void OnlineManager::OnMessageReceive(const EventData<MatchInfo::MessageClass>& message) {
  // The payload's room id comes first, and the envelope's fills in when that is empty.
  const QString& room_id = message.Data.room_id.isEmpty() ? message.RoomId : message.Data.room_id;
  const auto match = std::ranges::find(CurrentMatches, room_id, &MatchInfo::room_id);
  // A line for a room that is not running is dropped. Added lines last until the next update,
  // which replaces the record and its chats.
  if (match != CurrentMatches.end()) match->chats.push_back(message.Data);
}

}  // namespace korvel

#include "moc_online_manager.cpp"
