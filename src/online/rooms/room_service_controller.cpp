/*
 * Runs the online session: its start, joining a match, match making, rejoining after a lost
 * connection and opening a round. Room callbacks, server replies and passed deadlines all become
 * inputs to Handle, which asks room_session::Next for the new state and a list of actions, and
 * Carry performs them. Decisions therefore sit in the table, while this code gathers the facts and
 * does the work. Server requests remember the run they belong to, so that a late reply does not
 * disturb a newer process. Callers' callbacks are stored before a process starts and taken out
 * before they are called.
 */
#include "online/rooms/room_service_controller.h"

#include <QDebug>
#include <algorithm>
#include <utility>

#include "account/account.h"
#include "core/chrome/loading_panel.h"
#include "core/dialog/dialog.h"
#include "core/dialog/message_menu.h"
#include "core/game/game_manager.h"
#include "core/intents/intent_manager.h"
#include "core/menus/menu_manager.h"
#include "core/profile/profile.h"
#include "core/requests/new_server_access.h"
#include "core/settings/settings.h"
#include "core/text/fa.h"
#include "core/time/utc_time_helper.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "online/api/online_api.h"
#include "online/lobby/online_menu.h"
#include "online/log/online_log_class.h"
#include "online/online_manager.h"
#include "online/rooms/match_make_filter.h"
#include "online/rooms/room_disconnector.h"
#include "online/rooms/room_event_listener.h"
#include "online/rooms/room_event_sender.h"
#include "online/rooms/room_profile.h"
#include "online/round/online_level_manager_new.h"
#include "platform/platform.h"
#include "rewards/shop/shop.h"

namespace korvel {
namespace {

using Result = RoomCtrlResultEnum;
using room_session::Do;
using room_session::Process;

constexpr int kDisconnectTimeOutMs = 5000;
constexpr char kAuthType[] = "custom";
constexpr char kSqlLobbyName[] = "myLobby";
constexpr char kUnfilledRoomProperty[] = "NA";
constexpr int kAuthTokenExpired = 401;
constexpr int kAuthVersionExpired = 5;
constexpr char kErrorCodeLabel[] = "کد خطا:";

// The error code of a kick with no process to end, shown under its dialog's text; the session's
// table has the others.
constexpr char kKicked[] = "1013";

RoomClient* Client() { return Platform::Get().rooms.get(); }
OnlineManager& Online() { return *OnlineManager::Instance; }
OnlineInitModel& Info() { return Online().OnlineInfo; }
QString ApplicationId() { return Settings::Get().ApplicationId; }
QString DeviceId() { return Platform::Get().device->UniqueIdentifier(); }

// A caller that hears no match, as one that does.
RoomServiceController::MatchMakingCallback WithoutMatch(
    RoomServiceController::InitCallback callback) {
  // An empty callback stays empty instead of being wrapped, so that the test in Answer still sees
  // that there is nobody to call.
  if (!callback) return {};
  return [callback = std::move(callback)](Result result, const QString& err_code,
                                          const std::optional<MatchInfo>&) {
    callback(result, err_code);
  };
}

// The refusal text is expected to be a bare number. "401" means that the token expired and "5"
// that the version did; any other number, or text that is not a number, counts as a plain
// authentication failure.
Result AuthRefusalResult(const QString& text) {
  bool ok = false;
  const int code = text.trimmed().toInt(&ok);
  if (ok && code == kAuthTokenExpired) return Result::TokenExpired;
  if (ok && code == kAuthVersionExpired) return Result::VersionTotalForceExpired;
  return Result::AuthFailed;
}

// The player reads the label, then the code.
QString ErrorCodeLine(const QString& err_code) {
  // With the code "1013" this gives a line break, 1013 and then the label, in that order in
  // memory. An empty code adds no line at all.
  if (err_code.isEmpty()) return {};
  return '\n' + err_code + Fa::faConvert(kErrorCodeLabel);
}

QString ErrorText(Texts text, const QString& err_code) {
  return LanguageManager::GetText(text) + ErrorCodeLine(err_code);
}

// A server's text, or the common error when it sent none.
QString ServerText(const QString& text, const QString& err_code) {
  return text.isEmpty() ? ErrorText(Texts::AnErrorOccurred, err_code) : Fa::FaConvertWithLine(text);
}

}  // namespace

void RoomServiceController::OnCreate() {
  RoomEventListener* listener = RoomEventListener::Instance;
  if (!listener) return;
  listener->OnConnectedToMaster.Add(this, [this] { Handle({.event = Event::Connected}); });
  listener->OnJoinedRoom.Add(
      this, [this](const QString& room) { Handle({.event = Event::JoinedRoom}, {.room = room}); });
  listener->OnJoinRoomFailed.Add(this, [this](int code, const QString&) {
    // Only the code for a room that does not exist sets room_gone, which lets the table tell a
    // vanished room from a join that failed for another reason.
    Handle({.event = Event::JoinFailed, .room_gone = code == RoomClient::kGameDoesNotExist});
  });
  listener->OnJoinRandomFailed.Add(
      this, [this](int, const QString&) { Handle({.event = Event::JoinRandomFailed}); });
  listener->OnCreateRoomFailed.Add(
      this, [this](int, const QString&) { Handle({.event = Event::CreateFailed}); });
  listener->OnLeftRoom.Add(this, [this] { Handle({.event = Event::LeftRoom}); });
  listener->OnAuthenticationFailed.Add(this, [this](const QString& text) {
    Handle({.event = Event::AuthFailed, .result = AuthRefusalResult(text)});
  });
  listener->OnDisconnected.Add(this, &RoomServiceController::OnDisconnected);
  listener->OnKick.Add(
      this, [this](KickReasonEnum reason) { Handle({.event = Event::Kicked, .kick = reason}); });
  listener->OnForceUpdate.Add(this, [this] { Handle({.event = Event::ForceUpdate}); });
  // After the online state's own subscription, so that a match is applied before it ends a join.
  listener->OnUpdateCurrentMatch.Add(this, &RoomServiceController::OnMatchUpdate);
  listener->Init_OnRoomsInfoRecive.Add(this, [this](const RoomsBackups& backups) {
    Handle({.event = Event::CopiesReceived}, {.copies = &backups});
  });
}

void RoomServiceController::OnFrame() {
  const double now = Runtime::Get().Clock().Time();
  // Each deadline is disarmed before its event is handled. Handling can arm the same deadline
  // again, and clearing the flag afterwards would cancel the new wait.
  if (match_deadline_.Passed(now)) {
    match_deadline_.armed = false;
    Handle({.event = Event::MatchLate});
  }
  if (copies_deadline_.Passed(now)) {
    copies_deadline_.armed = false;
    Handle({.event = Event::CopiesLate});
  }
  if (round_start_.Passed(now)) {
    round_start_.armed = false;
    Handle({.event = Event::RoundLate});
  }
}

// Arming again replaces the earlier time, so the full kRoomAnswerTimeOut counts from the latest
// request.
void RoomServiceController::ArmDeadline(Deadline& deadline) {
  deadline = {.armed = true, .at = Runtime::Get().Clock().Time() + kRoomAnswerTimeOut};
}

// The table and what it says.

void RoomServiceController::Handle(Input input, const Payload& payload) {
  // The facts about the room and the online state are read anew for every input, so callers fill
  // in only what their own event knows. The two room comparisons also require a stored id, so an
  // empty one never counts as being in the right room.
  const std::optional<QString> current = Client() ? Client()->CurrentRoom() : std::nullopt;
  const OnlineManager* online = OnlineManager::Instance;
  input.clearing = online && online->Clearing;
  input.in_a_room = current.has_value();
  input.in_the_room = !join_room_.isEmpty() && current == join_room_;
  input.in_round_room = !round_room_id_.isEmpty() && current == round_room_id_;
  input.rooms_to_rejoin = online && !online->OnlineInfo.cur_rooms.empty();
  const room_session::Transition transition = room_session::Next(state_, input);
  // The new state is stored before the actions run, because some of them call Handle again at
  // once: Connect does so without a client, and AskCopies when no room is left to ask about. Such
  // a nested call must start from the new state. The actions are held in the local transition, so
  // it does not disturb this loop.
  state_ = transition.state;
  for (const room_session::Action& action : transition.actions) Carry(action, payload);
}

void RoomServiceController::Handle(Input input) { Handle(input, Payload{}); }

void RoomServiceController::Carry(const room_session::Action& action, const Payload& payload) {
  switch (action.what) {
    case Do::ShowLoading:
      if (init_shows_loading_) ShowOnlineLoading();
      return;
    case Do::HideLoading:
      return HideOnlineLoading();
    case Do::AskInit: {
      // The run number is captured when the request goes out. A reply that arrives when IsRun no
      // longer accepts that number is dropped, so it cannot drive a later process.
      const int run = state_.run;
      OnlineApi::Init(Weak(this, [this, run](const ServerReply<OnlineInitModel>& reply) {
        if (IsRun(run)) OnInitReply(reply);
      }));
      return;
    }
    case Do::LogOut:
      return LogOut("init");
    case Do::CheckStoreVersion:
      return CheckStoreVersion();
    case Do::AcceptInit: {
      if (!init_reply_) return;
      // The kept reply is moved out, so it is applied once and a second AcceptInit does nothing.
      // The counters must be secured before the online state receives the reply, which expects
      // them that way.
      OnlineInitModel accepted = *std::exchange(init_reply_, std::nullopt);
      accepted.online_profile.SecureCounters();
      Online().Init_OnRestInitRecive(std::move(accepted));
      return;
    }
    case Do::CheckHints:
      return CheckHints();
    case Do::Connect:
      return Connect(Info().room_service);
    case Do::JoinInitRoom:
      return JoinInitRoom();
    case Do::JoinTheRoom:
      return JoinRoom(join_room_);
    case Do::LeaveRoom:
      return LeaveRoom();
    case Do::AskRoomMatch:
      // The room is noted before the request, since OnMatchUpdate ends the start's wait only for a
      // match with this room id. AskMatchInfo below sends the same request without waiting for it.
      if (const std::optional<QString> current =
              Client() ? Client()->CurrentRoom() : std::nullopt) {
        awaited_room_ = *current;
      }
      ArmDeadline(match_deadline_);
      return RoomEventSender::SendMatchInfoRequest();
    case Do::AskMatchInfo:
      return RoomEventSender::SendMatchInfoRequest();
    case Do::ArmMatchDeadline:
      return ArmDeadline(match_deadline_);
    case Do::DisarmMatchDeadline:
      match_deadline_.armed = false;
      awaited_room_.clear();
      return;
    case Do::AskCopies:
      return AskCopies();
    case Do::ApplyCopies:
      // Without copies in the payload an empty set is applied, so the online state still gets its
      // rooms step and no room is dropped from the list.
      return ApplyCopies(payload.copies ? *payload.copies : RoomsBackups{});
    case Do::JoinRandom:
      return JoinRandRoom(action.value);
    case Do::CreateRoom:
      return CreateNewRoom();
    case Do::RemoveRoom:
      return RemoveRoom();
    case Do::RefreshToken:
      return RefreshToken();
    case Do::NoteRoom:
      // This is the room that JoinInitRoom prefers at the next start.
      last_room_ = payload.room;
      return PublishRoomProfile();
    case Do::Connected:
      return Online().Init_OnSocketConnectingFinishSuccess();
    case Do::Disconnect:
      return RoomDisconnector::Start();
    case Do::StopWaiting:
      return StopWaiting();
    case Do::Answer:
      return Answer(action, payload);
    case Do::OpenMatch:
      if (payload.match) Online().OnMatchMakeFinish(*payload.match);
      return;
    case Do::KickEnds:
      Online().OnKickFinish(static_cast<KickReasonEnum>(action.value));
      return;
    case Do::KickEndsAlone: {
      const auto reason = static_cast<KickReasonEnum>(action.value);
      // The dialog appears only when the online state says that the kick ended the session. Either
      // answer to it leaves the online mode.
      if (Online().OnKickFinish(reason)) {
        CheckShowErrorMessage(
            room_session::KickResult(reason), [](bool, bool) { OnlineMenu::ExitOnline(); }, {},
            kKicked);
      }
      return;
    }
    case Do::StartUpdated:
      Init(Weak(this, &RoomServiceController::OnForceUpdateInitFinish), /*show_loading=*/true);
      return;
    case Do::ShowRejoinPanel:
      return ShowOnlineLoading();
    case Do::HideRejoinPanel:
      return HideOnlineLoading();
    case Do::WaitToRejoin:
      Start(RunRejoin());
      return;
    case Do::StartRejoin:
      // Init refuses while another process is busy. The table then learns of the refusal, and
      // whether the process in the way is a start that already shows the loading panel.
      if (!Init(Weak(this, &RoomServiceController::OnRejoinInitFinish), state_.rejoin_in_front)) {
        Handle({.event = Event::RejoinRefused,
                .start_shows_panel = state_.process == Process::Init && init_shows_loading_});
      }
      return;
    case Do::AnswerRejoin:
      // The list is emptied before the callbacks run, so one that asks for another rejoin joins a
      // fresh list instead of changing the one being walked.
      for (const RejoinCallback& callback : std::exchange(rejoin_callbacks_, {})) {
        callback(action.value != 0);
      }
      return;
    case Do::RejoinDialog:
      return ShowRejoinDialog(action.result, payload.code);
    case Do::AskRound:
      // The subscription comes before the request, so that the update which opens the round cannot
      // be missed. ForgetRound undoes both the subscription and the deadline.
      Online().OnUpdateMatch.Add(this, &RoomServiceController::OnRoundStartUpdate);
      ArmDeadline(round_start_);
      return RoomEventSender::SendStartRound();
    case Do::ForgetRound:
      round_start_.armed = false;
      if (OnlineManager* online = OnlineManager::Instance) {
        online->OnUpdateMatch.Remove(this, &RoomServiceController::OnRoundStartUpdate);
      }
      return;
    case Do::AnswerRound:
      // The callback is taken out first, so it is called once and may itself start another round
      // without having its new callback cleared.
      if (const RoundStartCallback callback = std::exchange(round_callback_, {})) {
        callback(action.result, action.code);
      }
      return;
    case Do::None:
    case Do::Finish:
      return;  // The table has spelt these out.
  }
}

void RoomServiceController::Answer(const room_session::Action& action, const Payload& payload) {
  const auto caller = callers_.find(action.process);
  // An entry stays in the map after its answer, but with an empty callback. The warning therefore
  // concerns a process that was never started here, while a second answer to the same start passes
  // silently.
  if (caller == callers_.end()) {
    qWarning().noquote() << "An answer for no caller:" << room_session::NameOf(action.process);
    return;
  }
  // A match is handed over only with a success; on any other result the caller gets none, even if
  // the payload holds one.
  const bool found = action.result == Result::Success && payload.match;
  if (const MatchMakingCallback callback = std::exchange(caller->second, {})) {
    callback(action.result, action.code,
             found ? std::optional<MatchInfo>(*payload.match) : std::nullopt);
  }
}

// Ends the waits for a match and for room copies. The round's own deadline is left alone, as
// ForgetRound looks after it.
void RoomServiceController::StopWaiting() {
  awaited_room_.clear();
  match_deadline_.armed = false;
  copies_deadline_.armed = false;
}

// The processes' starts.

bool RoomServiceController::Init(InitCallback callback, bool show_loading) {
  // A refused start returns false before anything is stored, so the running process keeps its
  // caller and settings, and the new callback is not called. On acceptance the callback must be in
  // place before Handle, which may answer within the same call.
  if (Busy()) return false;
  callers_[Process::Init] = WithoutMatch(std::move(callback));
  init_shows_loading_ = show_loading;
  Handle({.event = Event::StartInit});
  return true;
}

bool RoomServiceController::JoinMatch(const EventInfo& event_info, const QString& room_id,
                                      JoinCallback callback) {
  if (Busy()) return false;
  callers_[Process::JoiningMatch] = WithoutMatch(std::move(callback));
  // The room id is stored before Handle, because Handle compares it with the current room to tell
  // the table whether the player is already there.
  join_room_ = room_id;
  event_ = event_info;
  Handle({.event = Event::StartJoinMatch});
  return true;
}

bool RoomServiceController::StartMatchMaking(const EventMatchMakeModel& match_make_logic,
                                             const EventInfo& event_info,
                                             MatchMakingCallback callback, bool reset_retry_count) {
  if (Busy()) return false;
  callers_[Process::MatchMaking] = std::move(callback);
  event_ = event_info;
  match_logic_ = match_make_logic;
  Handle({.event = Event::StartMatchMaking, .reset_tries = reset_retry_count});
  return true;
}

// The start's steps.

void RoomServiceController::OnInitReply(const ServerReply<OnlineInitModel>& reply) {
  if (!reply.Ok()) {
    // The 403 test comes before the HttpError test, so a forbidden answer is reported as forbidden
    // whatever HttpError holds. The remaining failures split into transport errors and refusals by
    // the server.
    if (reply.status.ResponseCode == kHttpForbidden) return Handle({.event = Event::InitForbidden});
    return Handle(
        {.event = reply.status.HttpError ? Event::InitTransportFailed : Event::InitRefused});
  }
  const OnlineInitModel& response = *reply.result;
  // The order decides which refusal the player sees: an expired version wins over a ban, and a ban
  // over down time. Down time marked as an alert does not stop the start. The server's texts are
  // kept for CheckShowErrorMessage, which builds its dialog later.
  if (response.expire.is_total_force_expired) {
    total_force_expire_text_ = response.expire.message;
    return Handle({.event = Event::InitExpired});
  }
  if (response.banned) return Handle({.event = Event::InitBanned});
  if (response.down_time.DownTime() && !response.down_time.is_alert) {
    down_time_text_ = response.down_time.message;
    return Handle({.event = Event::InitDownTime});
  }
  // The reply is only set aside here. The online state does not see it until AcceptInit, so a
  // failed version check leaves the earlier session data as it was.
  init_reply_ = response;
  Handle({.event = Event::InitAccepted});
}

void RoomServiceController::CheckStoreVersion() {
  if (!init_reply_) return;
  // The clock takes the server's time before the version check begins.
  if (UtcTimeHelper* clock = UtcTimeHelper::Instance) clock->Init(init_reply_->utc_timestamp);
  const int run = state_.run;
  // The namespace is needed: inside the class the plain name finds this method itself and not the
  // free function.
  korvel::CheckStoreVersion(
      init_reply_->sv, init_reply_->utc_timestamp, Weak(this, [this, run](bool ok) {
        if (!IsRun(run)) return;
        Handle({.event = ok ? Event::StoreVersionOk : Event::StoreVersionFailed});
      }));
}

// The hint check does not block the process that asked for it: HintsChecked is raised whether the
// delivery succeeded or failed, as the flag is ignored.
void RoomServiceController::CheckHints() {
  const int run = state_.run;
  Online().CheckHints(Weak(this, [this, run](bool, const std::optional<OnlineHintResponse>& reply) {
    if (!IsRun(run)) return;
    // The start takes the gems that the hints' answer counted.
    if (state_.process == Process::Init && reply && reply->last_hint != 0) {
      Info().online_profile.Gem = SafeInt(reply->gem);
    }
    Handle({.event = Event::HintsChecked});
  }));
}

// Authentication, lobby and player properties are all set before Connect at the end, so that the
// connection is opened with them. Without a client the table is told at once.
void RoomServiceController::Connect(const RoomServiceInitConfig& config) {
  RoomClient* rooms = Client();
  if (!rooms) return Handle({.event = Event::NoClient});
  const QString version = Runtime::Get().AppVersion();
  // The token and the device id go to the service alone, never into a log.
  rooms->SetCustomAuthentication(kAuthType, {{"token", CurrentProfile().NewOnline.token},
                                             {"version", version},
                                             {"ostype", NewServerAccess::OsType},
                                             {"appId", ApplicationId()},
                                             {"storeId", NewServerAccess::StoreId},
                                             {"deviceId", DeviceId()}});
  if (config.lobby_type == RoomLobbyEnum::SqlLobby) {
    rooms->SetDefaultLobby(kSqlLobbyName, RoomClient::LobbyKind::SqlFilter);
  } else {
    rooms->SetDefaultLobby({}, RoomClient::LobbyKind::Default);
  }
  PublishRoomProfile();
  rooms->SetPlayerProperty("version", version);
  rooms->SetPlayerProperty("osType", NewServerAccess::OsType);
  rooms->SetPlayerProperty("applicationId", ApplicationId());
  rooms->SetPlayerProperty("deviceId", DeviceId());
  rooms->SetPlayerProperty("storeId", NewServerAccess::StoreId);
  rooms->SetDisconnectTimeout(kDisconnectTimeOutMs);
  rooms->Connect(config.master_server_address, kDefaultPort, {});
}

void RoomServiceController::JoinInitRoom() {
  const std::vector<CurRoomModel>& rooms = Info().cur_rooms;
  if (rooms.empty()) return;
  const auto expected = std::ranges::find(rooms, last_room_, &CurRoomModel::RoomId);
  // The room joined last is preferred while it is still running. With rooms A, B and C and
  // last_room_ B the player returns to B; if last_room_ is empty or no longer listed, A is joined.
  const CurRoomModel& room =
      !last_room_.isEmpty() && expected != rooms.end() ? *expected : rooms.front();
  // The id is kept because RemoveRoom needs it later to name the room to the server.
  init_room_ = room.RoomId;
  JoinRoom(init_room_);
}

// Asks for the other running rooms' matches in one of two ways, chosen by the init reply: an event
// in the current room, which waits under copies_deadline_, or a request to the server, whose own
// reply ends the wait. Both finish in CopiesReceived or in an event that reports the failure.
void RoomServiceController::AskCopies() {
  std::vector<CurRoomModel> asked;
  for (const CurRoomModel& room : Info().cur_rooms) {
    // The current room is left out, as its match is asked for separately through AskRoomMatch.
    if (!InRoom(room.RoomId)) asked.push_back(room);
  }
  if (asked.empty()) {
    qDebug() << "No other running room to copy";
    const RoomsBackups none;
    // With nothing to ask, an empty set is reported right away, so the table takes the same path
    // as after a real answer. The pointer to the local is fine because Handle uses it before it
    // returns.
    return Handle({.event = Event::CopiesReceived}, {.copies = &none});
  }
  if (Info().GetSocketRoomInfo) {
    ArmDeadline(copies_deadline_);
    RoomEventSender::RoomInfoRequest({asked});
    return;
  }
  std::vector<QString> ids;
  for (const CurRoomModel& room : asked) ids.push_back(room.RoomId);
  const int run = state_.run;
  OnlineApi::GetRoomsInfo(
      ids, Weak(this, [this, run](const ServerReply<RoomsBackups>& reply) {
        if (!IsRun(run)) return;
        if (reply.Ok()) {
          return Handle({.event = Event::CopiesReceived}, {.copies = &*reply.result});
        }
        Handle({.event =
                    reply.status.HttpError ? Event::CopiesTransportFailed : Event::CopiesRefused});
      }));
}

void RoomServiceController::ApplyCopies(const RoomsBackups& backups) {
  copies_deadline_.armed = false;
  for (const RoomBackup& backup : backups.Rooms) {
    // A copy without a match takes its room off the running list, so that a later start does not
    // try to join it. This happens before the online state gets the copies, so it works with the
    // shortened list.
    if (backup.Match()) continue;
    std::erase_if(Info().cur_rooms,
                  [&](const CurRoomModel& room) { return room.RoomId == backup.RoomId; });
  }
  Online().Init_OnRoomsInfoRecive(backups);
}

// Sends the room's cached hint count and slot mark along with its id. The outcome of the request
// is not looked at: RoomRemoved follows any reply, so a failed removal does not hold up the start.
void RoomServiceController::RemoveRoom() {
  const OnlineLogClass& log = CurrentProfile().Part<OnlineLogClass>();
  const int run = state_.run;
  OnlineApi::SendRemoveRoomRequest(init_room_, log.GetHintCacheCount(init_room_),
                                   log.InSlotCache(init_room_),
                                   Weak(this, [this, run](const ServerReply<QString>&) {
                                     if (IsRun(run)) Handle({.event = Event::RoomRemoved});
                                   }));
}

void RoomServiceController::RefreshToken() {
  const int run = state_.run;
  NewServerAccess::Instance->RefreshToken(
      Weak(this, [this, run](const ServerReply<RefreshTokenClass>& reply) {
        if (!IsRun(run)) return;
        Handle({.event = reply.Ok() ? Event::TokenRefreshed : Event::TokenRefused});
      }));
}

// Match making.

void RoomServiceController::JoinRandRoom(int logic_id) {
  const QStringList parameters(match_logic_.parameters.begin(), match_logic_.parameters.end());
  const match_make_filter::Search search{
      .event_title = event_.title,
      .running_rooms = Online().GetRoomsIds(),
      .ignored_players = Info().GetIgnoreOpponents(),
      .event_query = match_logic_.query,
      .event_parameters = parameters,
      .application_id = ApplicationId(),
  };
  const QString filter = match_make_filter::RandomRoomFilter(search, Online().Level(), logic_id);
  if (RoomClient* rooms = Client()) rooms->JoinRandomRoom(filter);
}

void RoomServiceController::CreateNewRoom() {
  // These properties are the counterpart of the search filter: other players' searches compare C0,
  // C1, C2, C4 and C5, and an event's clause can bring in the application id. A property used in a
  // filter must also be listed in lobby_properties, or the lobby cannot match on it. C1 starts as
  // "NA", which is no running room's id.
  RoomClient::RoomOptions options{
      .plugin = Info().room_service.plugin_name,
      .properties = {{"C0", event_.title},
                     {"C1", kUnfilledRoomProperty},
                     {"C2", Online().Level()},
                     {"C3", ApplicationId()},
                     {"C4", OnlinePlayerId()},
                     {"C5", match_make_filter::kWaitingPlayers},
                     {"eventDesc", event_.description}},
      .lobby_properties = {"C0", "C1", "C2", "C3", "C4", "C5"},
      .empty_room_ttl_ms = match_logic_.room_ttl,
  };
  if (RoomClient* rooms = Client()) rooms->CreateRoom(options);
}

// Rejoin.

bool RoomServiceController::Rejoin(RejoinCallback callback, bool in_foreground) {
  if (callback) rejoin_callbacks_.push_back(std::move(callback));
  Handle({.event = Event::RejoinAsked, .in_front = in_foreground});
  return true;
}

Routine RoomServiceController::RunRejoin() {
  // The pause puts a second between the request and the new attempt. The table judges RejoinDue by
  // the state at that time, not by the state when the wait began.
  co_await Seconds(1);
  Handle({.event = Event::RejoinDue});
}

void RoomServiceController::OnRejoinInitFinish(RoomCtrlResultEnum result, const QString& err_code) {
  Handle({.event = Event::RejoinAnswered, .result = result}, {.code = err_code});
}

void RoomServiceController::ShowRejoinDialog(RoomCtrlResultEnum result, const QString& err_code) {
  CheckShowErrorMessage(
      result,
      Weak(this,
           [this](bool retry, bool) {
             // On a retry the waiting callbacks stay in the list and hear the result of the next
             // attempt. On a refusal they are all answered false before the online mode is left.
             if (retry) {
               Rejoin({}, /*in_foreground=*/true);
               return;
             }
             for (const RejoinCallback& callback : std::exchange(rejoin_callbacks_, {})) {
               callback(false);
             }
             OnlineMenu::ExitOnline();
           }),
      {}, err_code);
}

// The round's start.

void RoomServiceController::StartRound(const QString& room_id, RoundStartCallback callback) {
  // Room and callback are stored first, because Handle compares round_room_id_ with the current
  // room and may answer the caller before it returns.
  round_room_id_ = room_id;
  round_callback_ = std::move(callback);
  Handle({.event = Event::StartRound});
}

void RoomServiceController::OnRoundStartUpdate(const std::optional<MatchInfo>& /*match*/,
                                               const std::optional<FinishedMatchInfo>& /*finished*/,
                                               const QString& room_id) {
  // The event is raised for updates of any match, so only the one for the awaited room opens the
  // round.
  if (room_id == round_room_id_) Handle({.event = Event::RoundOpened});
}

// The room client's callbacks that bring more than an event.

void RoomServiceController::OnDisconnected(RoomClient::DisconnectCause cause) {
  // A disconnect that the client asked for, or that follows refused authentication, is not a lost
  // connection, and neither is one during Clear. A timeout in the lobby, for example, gives lost
  // and in_front both true; during a running round lost stays true but in_front is false.
  const bool asked = cause == RoomClient::DisconnectCause::AuthenticationRefused ||
                     cause == RoomClient::DisconnectCause::ClientRequest;
  // A round in play goes on while the session comes back behind it.
  const OnlineLevelManagerNew* round = OnlineLevelManagerNew::Instance;
  const OnlineManager* online = OnlineManager::Instance;
  Handle({.event = Event::Disconnected,
          .lost = !(online && online->Clearing) && !asked,
          .in_front = !round || !round->Running});
}

void RoomServiceController::OnForceUpdateInitFinish(RoomCtrlResultEnum result,
                                                    const QString& err_code) {
  if (result == Result::Success) return;
  CheckShowErrorMessage(result,
                        Weak(this,
                             [this](bool retry, bool exit_to_menu) {
                               if (retry) {
                                 // The retry passes this same method as the callback, so a failed
                                 // start shows the dialog again until one succeeds or the player
                                 // declines.
                                 Init(Weak(this, &RoomServiceController::OnForceUpdateInitFinish),
                                      true);
                               } else if (exit_to_menu) {
                                 OnlineMenu::ExitOnline();
                               }
                             }),
                        {}, err_code);
}

// Decides whether an applied match is the one that the current process waits for. A start compares
// it with the awaited room, a join with the requested room, and match making with the room the
// client is in now. In other states the update goes no further here.
void RoomServiceController::OnMatchUpdate(const EventData<MatchInfo>& update) {
  const MatchInfo& match = update.Data;
  bool for_the_process = false;
  switch (state_.process) {
    case Process::Init:
      for_the_process = !awaited_room_.isEmpty() && match.room_id == awaited_room_;
      break;
    case Process::JoiningMatch:
      for_the_process = match.room_id == join_room_;  // Another room's news ends nothing.
      break;
    case Process::MatchMaking:
      for_the_process = InRoom(match.room_id);
      break;
    default:
      return;
  }
  // The started and replayed marks go along, so the table can tell a match that still lacks its
  // start, or one sent again on a rejoin, from fresh news. The match pointer holds only for this
  // call.
  Handle({.event = Event::MatchUpdate,
          .for_the_process = for_the_process,
          .started = match.is_match_started,
          .replayed = update.EventState == EventStateEnum::OnRejoin},
         {.match = &match});
}

// The error dialog.

bool RoomServiceController::CheckShowErrorMessage(RoomCtrlResultEnum result,
                                                  ErrorAnswer message_callback,
                                                  InitCallback init_callback,
                                                  const QString& err_code) {
  // This result opens no dialog: it starts the session anew, and the return value then says
  // whether that start was accepted. The init callback is used in this case alone; the other
  // results return true.
  if (result == Result::InitRequired) return Init(std::move(init_callback), /*show_loading=*/true);
  // A message that is still on top is closed first, so the new dialog does not pile up on an older
  // one.
  if (MessageMenu* dialog = MessageMenu::Instance;
      dialog && MenuManager::Instance->IsTopMenu(dialog)) {
    dialog->CloseMenu({}, /*force_close=*/true);
  }
  // Builds the dialog's callback. It holds the caller's function by value, since the player
  // answers long after this method has returned. The flag tells the caller whether declining
  // should lead out to the menu: true for the two timeouts, false for the general error.
  const auto answer = [message_callback](bool exit_to_menu) {
    return [message_callback, exit_to_menu](bool ok) {
      if (message_callback) message_callback(ok, exit_to_menu);
    };
  };
  const auto leave = [](bool) { OnlineMenu::ExitOnline(); };
  switch (result) {
    // Expired version, ban and down time offer no retry. Their dialogs leave the online mode
    // whatever the player answers, and message_callback is not called.
    case Result::VersionTotalForceExpired:
      ShowDialog({.message = ServerText(total_force_expire_text_, err_code),
                  .type = DialogBoxTypeEnum::UpgradeConfirm,
                  .callback = [](bool upgrade) {
                    if (upgrade) IntentManager::DisplayGamePage(GameManager::kGamePackageName);
                    OnlineMenu::ExitOnline();
                  }});
      break;
    case Result::UserIsBanned:
      ShowDialog({.message = ErrorText(Texts::CallSupport, err_code), .callback = leave});
      break;
    case Result::DowningTime:
      ShowDialog({.message = ServerText(down_time_text_, err_code), .callback = leave});
      break;
    case Result::SocketTimeout:
      ShowDialog({.message = ErrorText(Texts::Online_SocketTimeout, err_code),
                  .type = DialogBoxTypeEnum::Retry,
                  .callback = answer(true)});
      break;
    case Result::HttpTimeout:
      ShowDialog({.message = ErrorText(Texts::AnErrorOccurred, err_code),
                  .type = DialogBoxTypeEnum::NoInternet,
                  .callback = answer(true)});
      break;
    default:
      ShowDialog({.message = ErrorText(Texts::AnErrorOccurred, err_code),
                  .type = DialogBoxTypeEnum::Retry,
                  .callback = answer(false)});
      break;
  }
  return true;
}

// Sets the same two texts that OnInitReply stores, for a refusal that was learnt elsewhere. An
// empty text makes the dialog fall back to the common error.
void RoomServiceController::SetRefusalTexts(const QString& total_force_expire,
                                            const QString& down_time) {
  total_force_expire_text_ = total_force_expire;
  down_time_text_ = down_time;
}

// The room.

void RoomServiceController::LeaveRoom() {
  // Keeping the place lets the player come back to the same room later, which JoinInitRoom relies
  // on.
  if (RoomClient* rooms = Client()) rooms->LeaveRoom(/*keep_place=*/true);
}

void RoomServiceController::JoinRoom(const QString& room_id) {
  if (RoomClient* rooms = Client()) rooms->JoinRoom(room_id.trimmed());
}

// False without a client and while the client is in no room, so callers need not check for either.
bool RoomServiceController::InRoom(const QString& room_id) const {
  const RoomClient* rooms = Client();
  const std::optional<QString> current = rooms ? rooms->CurrentRoom() : std::nullopt;
  return current && *current == room_id;
}

// The loading panel of the online mode.

void RoomServiceController::ShowOnlineLoading() {
  // The panel may be absent, for instance when its scene is not loaded; showing and hiding are
  // then skipped and the process goes on.
  if (LoadingPanel* panel = LoadingPanel::OnlineInstance) panel->Show();
}

void RoomServiceController::HideOnlineLoading() {
  if (LoadingPanel* panel = LoadingPanel::OnlineInstance) panel->Hide();
}

}  // namespace korvel

#include "moc_room_service_controller.cpp"
