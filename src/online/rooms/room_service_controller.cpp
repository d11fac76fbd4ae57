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
using Status = RoomServiceController::StatusEnum;

constexpr int kDisconnectTimeOutMs = 5000;
constexpr char kAuthType[] = "custom";
constexpr char kSqlLobbyName[] = "myLobby";
constexpr char kUnfilledRoomProperty[] = "NA";
constexpr int kAuthTokenExpired = 401;
constexpr int kAuthVersionExpired = 5;
constexpr char kErrorCodeLabel[] = "کد خطا:";

// Error codes, shown under the dialog's text.
constexpr char kClearing[] = "1000";
constexpr char kInitRefused[] = "1001";
constexpr char kJoinedAnotherRoom[] = "1003";
constexpr char kReplayedMatch[] = "1004";
constexpr char kRejoinRoomGone[] = "1005";
constexpr char kMatchRoomGone[] = "1006";
constexpr char kJoinFailed[] = "1007";
constexpr char kCreateFailed[] = "1008";
constexpr char kTotalForceExpired[] = "1009";
constexpr char kBanned[] = "1010";
constexpr char kDownTime[] = "1011";
constexpr char kForceUpdate[] = "1012";
constexpr char kKicked[] = "1013";
constexpr char kSocketTimeout[] = "1014";
constexpr char kAuthRefused[] = "1015";
constexpr char kTokenRefreshed[] = "1016";
constexpr char kReconnected[] = "1017";
constexpr char kMatchMakingOffline[] = "1018";
constexpr char kRoomsInfoRefused[] = "1019";
constexpr char kStoreVersionFailed[] = "1020";
constexpr char kJoinOffline[] = "2019";

RoomClient* Client() { return Platform::Get().rooms.get(); }
OnlineManager& Online() { return *OnlineManager::Instance; }
OnlineInitModel& Info() { return Online().OnlineInfo; }
QString ApplicationId() { return Settings::Get().ApplicationId; }
QString DeviceId() { return Platform::Get().device->UniqueIdentifier(); }

const char* StateName(Status state) {
  switch (state) {
    case Status::None:
      return "None";
    case Status::Init:
      return "Init";
    case Status::MatchMaking:
      return "MatchMaking";
    case Status::JoiningMatch:
      return "JoiningMatch";
  }
  return "?";
}

// The dialogs of these take the player out of the online mode, whatever they answer.
bool DialogLeavesOnline(Result result) {
  return result == Result::VersionTotalForceExpired || result == Result::UserIsBanned ||
         result == Result::DowningTime;
}

Result KickResult(KickReasonEnum reason) {
  switch (reason) {
    case KickReasonEnum::VersionTotalForceExpired:
      return Result::VersionTotalForceExpired;
    case KickReasonEnum::WrongRoom:
      return Result::Kick_LeftRoom_WrongRoom;
    default:
      return Result::AuthFailed;
  }
}

Result AuthRefusalResult(const QString& text) {
  bool ok = false;
  const int code = text.trimmed().toInt(&ok);
  if (ok && code == kAuthTokenExpired) return Result::TokenExpired;
  if (ok && code == kAuthVersionExpired) return Result::VersionTotalForceExpired;
  return Result::AuthFailed;
}

// The player reads the label, then the code.
QString ErrorCodeLine(const QString& err_code) {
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
  listener->OnConnectedToMaster.Add(this, &RoomServiceController::OnConnectedToMaster);
  listener->OnJoinedRoom.Add(this, &RoomServiceController::OnJoinedRoom);
  listener->OnJoinRoomFailed.Add(this, &RoomServiceController::OnJoinRoomFailed);
  listener->OnJoinRandomFailed.Add(this, &RoomServiceController::OnJoinRandomFailed);
  listener->OnCreateRoomFailed.Add(this, &RoomServiceController::OnCreateRoomFailed);
  listener->OnLeftRoom.Add(this, &RoomServiceController::OnLeftRoom);
  listener->OnAuthenticationFailed.Add(this, &RoomServiceController::OnAuthenticationFailed);
  listener->OnDisconnected.Add(this, &RoomServiceController::OnDisconnected);
  listener->OnKick.Add(this, &RoomServiceController::OnKick);
  listener->OnForceUpdate.Add(this, &RoomServiceController::OnForceUpdate);
  // After the online state's own subscription, so that a match is applied before it ends a join.
  listener->OnUpdateCurrentMatch.Add(this, &RoomServiceController::OnMatchUpdate);
  listener->Init_OnRoomsInfoRecive.Add(this, &RoomServiceController::OnRoomsInfo);
}

void RoomServiceController::OnFrame() {
  const double now = Runtime::Get().Clock().Time();
  if (join_update_.Passed(now)) {
    join_update_.armed = false;
    if (CurState == Status::JoiningMatch || CurState == Status::Init) {
      CheckFinishCancelState(Result::SocketTimeout, kSocketTimeout);
    }
  }
  if (rooms_info_.Passed(now)) {
    rooms_info_.armed = false;
    if (CurState == Status::Init) CheckFinishCancelState(Result::SocketTimeout, kSocketTimeout);
  }
  if (round_start_.Passed(now)) AnswerRoundStart(Result::SocketTimeout, kSocketTimeout);
}

void RoomServiceController::ArmDeadline(Deadline& deadline) {
  deadline = {.armed = true, .at = Runtime::Get().Clock().Time() + kRoomAnswerTimeOut};
}

void RoomServiceController::BeginProcess(StatusEnum state) {
  CurState = state;
  ++process_id_;
  if (!internal_restart_) token_refreshed_ = false;
}

bool RoomServiceController::IsCurrent(int process_id, StatusEnum state) const {
  return CurState == state && process_id == process_id_;
}

// The start.

bool RoomServiceController::Init(InitCallback callback, bool show_loading) {
  if (CurState != Status::None) return false;
  if (Online().Clearing) {
    if (callback) callback(Result::Error, kClearing);
    return true;
  }
  if (show_loading) ShowOnlineLoading();
  CacheInitCallback = std::move(callback);
  CacheInitShowLoading = show_loading;
  BeginProcess(Status::Init);
  const int request_id = ++InitRequestId;
  OnlineApi::Init(Weak(this, [this, request_id](const ServerReply<OnlineInitModel>& reply) {
    OnInitReply(request_id, reply);
  }));
  return true;
}

void RoomServiceController::OnInitReply(int request_id, const ServerReply<OnlineInitModel>& reply) {
  if (CurState != Status::Init || request_id != InitRequestId) return;
  if (!reply.Ok()) {
    if (reply.status.ResponseCode == kHttpForbidden) {
      // The account is gone: the log-out's dialog reloads the scene, and nobody else speaks.
      StopListening();
      CurState = Status::None;
      HideOnlineLoading();
      LogOut("init");
      return;
    }
    OnFinish(reply.status.HttpError ? Result::HttpTimeout : Result::Error,
             reply.status.HttpError ? QString() : kInitRefused);
    return;
  }
  OnlineInitModel response = *reply.result;
  if (response.expire.is_total_force_expired) {
    HideOnlineLoading();
    CacheTotalForceExpireMessage = response.expire.message;
    CheckFinishCancelState(Result::VersionTotalForceExpired, kTotalForceExpired);
    return;
  }
  if (response.banned) {
    HideOnlineLoading();
    CheckFinishCancelState(Result::UserIsBanned, kBanned);
    return;
  }
  if (response.down_time.DownTime() && !response.down_time.is_alert) {
    HideOnlineLoading();
    CacheDownTimingMessage = response.down_time.message;
    CheckFinishCancelState(Result::DowningTime, kDownTime);
    return;
  }
  if (UtcTimeHelper* clock = UtcTimeHelper::Instance) clock->Init(response.utc_timestamp);
  const int store_version = response.sv;
  const double utc_timestamp = response.utc_timestamp;
  auto checked = Weak(this, [this, request_id, response = std::move(response)](bool ok) {
    if (CurState != Status::Init || request_id != InitRequestId) return;
    if (!ok) {
      OnFinish(Result::Error, kStoreVersionFailed);
      return;
    }
    OnlineInitModel accepted = response;
    accepted.online_profile.SecureCounters();
    Online().Init_OnRestInitRecive(std::move(accepted));
    Online().CheckHints(Weak(this, [this, request_id](bool, const auto& hints) {
      OnInitHintsChecked(request_id, hints);
    }));
  });
  CheckStoreVersion(store_version, utc_timestamp, checked);
}

void RoomServiceController::OnInitHintsChecked(int request_id,
                                               const std::optional<OnlineHintResponse>& reply) {
  if (CurState != Status::Init || request_id != InitRequestId) return;
  if (reply && reply->last_hint != 0) Info().online_profile.Gem = SafeInt(reply->gem);
  if (IsConnect) {
    ConnectedStep();
  } else {
    Connect(Info().room_service);
  }
}

void RoomServiceController::Connect(const RoomServiceInitConfig& config) {
  RoomClient* rooms = Client();
  if (!rooms) {
    CheckFinishCancelState(Result::SocketTimeout, kSocketTimeout);
    return;
  }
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
  UpdateRoomProfile();
  rooms->SetPlayerProperty("version", version);
  rooms->SetPlayerProperty("osType", NewServerAccess::OsType);
  rooms->SetPlayerProperty("applicationId", ApplicationId());
  rooms->SetPlayerProperty("deviceId", DeviceId());
  rooms->SetPlayerProperty("storeId", NewServerAccess::StoreId);
  rooms->SetDisconnectTimeout(kDisconnectTimeOutMs);
  rooms->Connect(config.master_server_address, kDefaultPort, {});
}

void RoomServiceController::StartGetRoomsInfoOnlyForInit() {
  waiting_for_copies_ = true;
  std::vector<CurRoomModel> asked;
  for (const CurRoomModel& room : Info().cur_rooms) {
    if (!InRoom(room.RoomId)) asked.push_back(room);
  }
  if (asked.empty()) {
    qDebug() << "No other running room to copy";
    OnRoomsInfo({});
    return;
  }
  if (Info().GetSocketRoomInfo) {
    ArmDeadline(rooms_info_);
    RoomEventSender::RoomInfoRequest({asked});
    return;
  }
  std::vector<QString> ids;
  for (const CurRoomModel& room : asked) ids.push_back(room.RoomId);
  const int request_id = InitRequestId;
  OnlineApi::GetRoomsInfo(ids,
                          Weak(this, [this, request_id](const ServerReply<RoomsBackups>& reply) {
                            if (CurState != Status::Init || request_id != InitRequestId) return;
                            if (reply.Ok()) return OnRoomsInfo(*reply.result);
                            if (reply.status.HttpError) return OnFinish(Result::HttpTimeout, {});
                            OnFinish(Result::Error, kRoomsInfoRefused);
                          }));
}

void RoomServiceController::OnRoomsInfo(const RoomsBackups& backups) {
  if (CurState != Status::Init || !waiting_for_copies_) return;
  waiting_for_copies_ = false;
  rooms_info_.armed = false;
  for (const RoomBackup& backup : backups.Rooms) {
    if (backup.Match()) continue;
    std::erase_if(Info().cur_rooms,
                  [&](const CurRoomModel& room) { return room.RoomId == backup.RoomId; });
  }
  Online().Init_OnRoomsInfoRecive(backups);
  if (awaited_room_.isEmpty()) FinishInit();
}

void RoomServiceController::FinishInit() {
  Online().Init_OnSocketConnectingFinishSuccess();
  OnFinish(Result::Success, {});
}

// Joining the room of a match.

bool RoomServiceController::JoinMatch(const EventInfo& event_info, const QString& room_id,
                                      JoinCallback callback) {
  if (CurState != Status::None) return false;
  if (!IsConnect) {
    if (callback) callback(Result::InitRequired, kJoinOffline);
    return true;
  }
  BeginProcess(Status::JoiningMatch);
  CacheJoinMatchCallback = std::move(callback);
  CacheJoinMatchRoomId = room_id;
  CacheMatchMode = event_info;
  const int process_id = process_id_;
  Online().CheckHints(Weak(this, [this, process_id](bool, const auto&) {
    if (IsCurrent(process_id, Status::JoiningMatch)) BeginJoinMatch();
  }));
  return true;
}

void RoomServiceController::BeginJoinMatch() {
  ListenToMatchUpdates();
  ArmDeadline(join_update_);
  const std::optional<QString> current = Client() ? Client()->CurrentRoom() : std::nullopt;
  if (InRoom(CacheJoinMatchRoomId)) {
    RoomEventSender::SendMatchInfoRequest();  // The room's update of the join came long ago.
  } else if (current) {
    LeaveRoom();  // Back on the master, the connected step joins the match's room.
  } else {
    JoinRoom(CacheJoinMatchRoomId);
  }
}

// Match making.

bool RoomServiceController::StartMatchMaking(const EventMatchMakeModel& match_make_logic,
                                             const EventInfo& event_info,
                                             MatchMakingCallback callback, bool reset_retry_count) {
  if (CurState != Status::None) return false;
  if (!IsConnect) {
    if (callback) callback(Result::InitRequired, kMatchMakingOffline, std::nullopt);
    return true;
  }
  BeginProcess(Status::MatchMaking);
  CacheMatchMakingCallback = std::move(callback);
  CacheMatchMode = event_info;
  CacheMatchMakeLogic = match_make_logic;
  if (reset_retry_count) CacheCurrentTryToMatchMakingCount = 0;
  if (Client() && Client()->CurrentRoom()) {
    LeaveRoom();  // Back on the master, the connected step starts again from the first search.
    return true;
  }
  BeginMatchMaking();
  return true;
}

void RoomServiceController::BeginMatchMaking() {
  ListenToMatchUpdates();
  MatchmakeLogicId = match_make_filter::kFirstStep;
  JoinRandRoom(MatchmakeLogicId);
}

void RoomServiceController::JoinRandRoom(int logic_id) {
  const QStringList parameters(CacheMatchMakeLogic.parameters.begin(),
                               CacheMatchMakeLogic.parameters.end());
  const match_make_filter::Search search{
      .event_title = CacheMatchMode.title,
      .running_rooms = Online().GetRoomsIds(),
      .ignored_players = Info().GetIgnoreOpponents(),
      .event_query = CacheMatchMakeLogic.query,
      .event_parameters = parameters,
      .application_id = ApplicationId(),
  };
  const QString filter = match_make_filter::RandomRoomFilter(search, Online().Level(), logic_id);
  if (RoomClient* rooms = Client()) rooms->JoinRandomRoom(filter);
}

void RoomServiceController::CreateNewRoom() {
  CacheKickState = KickReasonEnum::None;
  RoomClient::RoomOptions options{
      .plugin = Info().room_service.plugin_name,
      .properties = {{"C0", CacheMatchMode.title},
                     {"C1", kUnfilledRoomProperty},
                     {"C2", Online().Level()},
                     {"C3", ApplicationId()},
                     {"C4", OnlinePlayerId()},
                     {"C5", match_make_filter::kWaitingPlayers},
                     {"eventDesc", CacheMatchMode.description}},
      .lobby_properties = {"C0", "C1", "C2", "C3", "C4", "C5"},
      .empty_room_ttl_ms = CacheMatchMakeLogic.room_ttl,
  };
  if (RoomClient* rooms = Client()) rooms->CreateRoom(options);
}

// Rejoin.

bool RoomServiceController::Rejoin(RejoinCallback callback, bool in_foreground) {
  if (callback) CacheRejoinCallback.push_back(std::move(callback));
  if (!Rejoining) {
    StartRejoin(in_foreground);
  } else if (in_foreground && !rejoin_in_foreground_) {
    // The player waits for it now: it shows, and so will its failure.
    rejoin_in_foreground_ = true;
    ShowOnlineLoading();
  }
  return true;
}

void RoomServiceController::StartRejoin(bool in_foreground) {
  if (CurState == Status::None) StopListening();
  Rejoining = true;
  rejoin_in_foreground_ = in_foreground;
  if (in_foreground) ShowOnlineLoading();
  Start(RunRejoin());
}

Routine RoomServiceController::RunRejoin() {
  co_await Seconds(1);
  if (Init(Weak(this, &RoomServiceController::OnRejoinInitFinish), rejoin_in_foreground_)) {
    co_return;
  }
  // Another process began meanwhile and speaks for itself; this rejoin ends as failed.
  Rejoining = false;
  const bool panel_is_theirs = CurState == Status::Init && CacheInitShowLoading;
  if (rejoin_in_foreground_ && !panel_is_theirs) HideOnlineLoading();
  AnswerRejoin(false);
}

void RoomServiceController::OnRejoinInitFinish(RoomCtrlResultEnum result, const QString& err_code) {
  Rejoining = false;
  if (result == Result::Success) return AnswerRejoin(true);
  if (!rejoin_in_foreground_) return AnswerRejoin(false);
  if (DialogLeavesOnline(result)) AnswerRejoin(false);
  CheckShowErrorMessage(result,
                        Weak(this,
                             [this](bool retry, bool) {
                               if (retry) {
                                 Rejoin({}, /*in_foreground=*/true);
                                 return;
                               }
                               AnswerRejoin(false);
                               OnlineMenu::ExitOnline();
                             }),
                        {}, err_code);
}

void RoomServiceController::AnswerRejoin(bool ok) {
  for (const RejoinCallback& callback : std::exchange(CacheRejoinCallback, {})) callback(ok);
}

// The round's start.

void RoomServiceController::StartRound(const QString& room_id, RoundStartCallback callback) {
  AnswerRoundStart(Result::None, {});  // Forgets an earlier start, which nobody waits for now.
  if (!IsConnect) {
    if (callback) callback(Result::InitRequired, kJoinOffline);
    return;
  }
  if (!InRoom(room_id)) {
    if (callback) callback(Result::Error, kJoinedAnotherRoom);
    return;
  }
  round_room_id_ = room_id;
  round_callback_ = std::move(callback);
  Online().OnUpdateMatch.Add(this, &RoomServiceController::OnRoundStartUpdate);
  ArmDeadline(round_start_);
  RoomEventSender::SendStartRound();
}

void RoomServiceController::OnRoundStartUpdate(const std::optional<MatchInfo>& /*match*/,
                                               const std::optional<FinishedMatchInfo>& /*finished*/,
                                               const QString& room_id) {
  if (room_id == round_room_id_) AnswerRoundStart(Result::Success, {});
}

void RoomServiceController::AnswerRoundStart(RoomCtrlResultEnum result, const QString& err_code) {
  round_start_.armed = false;
  if (OnlineManager* online = OnlineManager::Instance) {
    online->OnUpdateMatch.Remove(this, &RoomServiceController::OnRoundStartUpdate);
  }
  round_room_id_.clear();
  const RoundStartCallback callback = std::exchange(round_callback_, {});
  if (callback && result != Result::None) callback(result, err_code);
}

// The room client's callbacks.

void RoomServiceController::OnConnectedToMaster() {
  if (IsConnect) return;  // Back from a room: the left-room step has run the connected step.
  ConnectedStep();
}

void RoomServiceController::ConnectedStep() {
  IsConnect = true;
  switch (CurState) {
    case Status::JoiningMatch:
      JoinRoom(CacheJoinMatchRoomId);
      return;
    case Status::MatchMaking: {
      const EventMatchMakeModel logic = CacheMatchMakeLogic;
      const EventInfo event_info = CacheMatchMode;
      const MatchMakingCallback callback = CacheMatchMakingCallback;
      OnFinish(Result::WaitForInternalProcess, kReconnected);
      internal_restart_ = true;
      StartMatchMaking(logic, event_info, callback, /*reset_retry_count=*/false);
      internal_restart_ = false;
      return;
    }
    case Status::Init: {
      const std::vector<CurRoomModel>& rooms = Info().cur_rooms;
      if (rooms.empty()) return FinishInit();
      if (const std::optional<QString> current =
              Client() ? Client()->CurrentRoom() : std::nullopt) {
        // The new init reply emptied this room's match, and no join will bring it: ask again,
        // and end the start only once it is back, so that its page can play on at once.
        awaited_room_ = *current;
        ListenToMatchUpdates();
        ArmDeadline(join_update_);
        RoomEventSender::SendMatchInfoRequest();
        return StartGetRoomsInfoOnlyForInit();
      }
      const auto expected = std::ranges::find(rooms, ExpectedRejoinRoomId, &CurRoomModel::RoomId);
      const CurRoomModel& room =
          !ExpectedRejoinRoomId.isEmpty() && expected != rooms.end() ? *expected : rooms.front();
      CacheMatchMode = room.EventInfo;
      CacheInitRoomId = room.RoomId;
      JoinRoom(CacheInitRoomId);
      return;
    }
    case Status::None:
      return;
  }
}

void RoomServiceController::OnJoinedRoom(const QString& room) {
  ExpectedRejoinRoomId = room;
  UpdateRoomProfile();
  if (CurState == Status::Init) StartGetRoomsInfoOnlyForInit();
}

void RoomServiceController::OnJoinRoomFailed(int code, const QString& /*message*/) {
  switch (CurState) {
    case Status::None:
      return;
    case Status::MatchMaking:
      CreateNewRoom();
      return;
    case Status::Init:
      if (code == RoomClient::kGameDoesNotExist) {
        const OnlineLogClass& log = CurrentProfile().Part<OnlineLogClass>();
        const int request_id = InitRequestId;
        OnlineApi::SendRemoveRoomRequest(
            CacheInitRoomId, log.GetHintCacheCount(CacheInitRoomId),
            log.InSlotCache(CacheInitRoomId),
            Weak(this, [this, request_id](const ServerReply<QString>&) {
              if (CurState == Status::Init && request_id == InitRequestId) {
                OnFinish(Result::Error, kRejoinRoomGone);
              }
            }));
        return;
      }
      break;
    case Status::JoiningMatch:
      if (code == RoomClient::kGameDoesNotExist) return OnFinish(Result::Error, kMatchRoomGone);
      break;
  }
  OnFinish(Result::Error, kJoinFailed);
}

void RoomServiceController::OnJoinRandomFailed(int /*code*/, const QString& /*message*/) {
  if (CurState != Status::MatchMaking) return;
  MatchmakeLogicId += match_make_filter::kStepIncrease;
  if (MatchmakeLogicId > match_make_filter::kLastStep) {
    CreateNewRoom();
  } else {
    JoinRandRoom(MatchmakeLogicId);
  }
}

void RoomServiceController::OnCreateRoomFailed(int /*code*/, const QString& /*message*/) {
  if (CurState == Status::MatchMaking) OnFinish(Result::Error, kCreateFailed);
}

void RoomServiceController::OnLeftRoom() {
  if (CacheKickState != KickReasonEnum::None) {
    const KickReasonEnum reason = std::exchange(CacheKickState, KickReasonEnum::None);
    const bool told = CheckFinishCancelState(KickResult(reason), kKicked);
    // With no process to tell, a kick that ends the session would leave the online screens on an
    // empty state: the player hears of it and leaves them.
    if (Online().OnKickFinish(reason) && !told) {
      CheckShowErrorMessage(
          KickResult(reason), [](bool, bool) { OnlineMenu::ExitOnline(); }, {}, kKicked);
    }
  }
  if (IsConnect) ConnectedStep();  // Back on the master.
}

void RoomServiceController::OnAuthenticationFailed(const QString& text) {
  CheckFinishCancelState(AuthRefusalResult(text), kAuthRefused);
}

void RoomServiceController::OnDisconnected(RoomClient::DisconnectCause cause) {
  IsConnect = false;
  if (Online().Clearing || cause == RoomClient::DisconnectCause::AuthenticationRefused ||
      cause == RoomClient::DisconnectCause::ClientRequest) {
    return;
  }
  if (CurState != Status::None) {
    CheckFinishCancelState(Result::SocketTimeout, kSocketTimeout);
    return;
  }
  const OnlineLevelManagerNew* round = OnlineLevelManagerNew::Instance;
  Rejoin({}, /*in_foreground=*/!round || !round->Running);
}

void RoomServiceController::OnKick(KickReasonEnum reason) {
  CacheKickState = reason;
  LeaveRoom();
}

void RoomServiceController::OnForceUpdate() {
  if (CurState != Status::None) {
    CheckFinishCancelState(Result::ForceUpdate, kForceUpdate);
    return;
  }
  Init(Weak(this, &RoomServiceController::OnForceUpdateInitFinish), /*show_loading=*/true);
}

void RoomServiceController::OnForceUpdateInitFinish(RoomCtrlResultEnum result,
                                                    const QString& err_code) {
  if (result == Result::Success) return;
  CheckShowErrorMessage(result,
                        Weak(this,
                             [this](bool retry, bool exit_to_menu) {
                               if (retry) {
                                 Init(Weak(this, &RoomServiceController::OnForceUpdateInitFinish),
                                      true);
                               } else if (exit_to_menu) {
                                 OnlineMenu::ExitOnline();
                               }
                             }),
                        {}, err_code);
}

void RoomServiceController::OnMatchUpdate(const EventData<MatchInfo>& update) {
  if (!listening_to_updates_) return;
  const MatchInfo& match = update.Data;
  if (CurState == Status::Init) {
    if (awaited_room_.isEmpty() || match.room_id != awaited_room_) return;
    awaited_room_.clear();
    join_update_.armed = false;
    if (!waiting_for_copies_) FinishInit();
    return;
  }
  if (CurState == Status::JoiningMatch) {
    if (match.room_id != CacheJoinMatchRoomId) return;  // Another room's news ends nothing.
    if (InRoom(CacheJoinMatchRoomId)) {
      OnFinish(Result::Success, {});
    } else {
      OnFinish(Result::Error, kJoinedAnotherRoom);
    }
    return;
  }
  if (CurState != Status::MatchMaking || !InRoom(match.room_id) || !match.is_match_started) return;
  if (update.EventState == EventStateEnum::OnRejoin) return OnFinish(Result::Error, kReplayedMatch);
  // The process ends first, so that the match page it opens may join the room.
  OnFinish(Result::Success, {}, match);
  Online().OnMatchMakeFinish(match);
}

// The end of a process.

bool RoomServiceController::CheckFinishCancelState(RoomCtrlResultEnum result,
                                                   const QString& err_code) {
  if (CurState == Status::None) return false;
  if (result == Result::Kick_LeftRoom_WrongRoom && CurState == Status::MatchMaking &&
      CacheCurrentTryToMatchMakingCount < CacheMaxTryToMatchMakingCount) {
    // Back on the master, the connected step starts match making again.
    ++CacheCurrentTryToMatchMakingCount;
    return true;
  }
  if (result == Result::TokenExpired) {
    if (token_refreshed_) {
      OnFinish(Result::TokenExpired, err_code);  // Refreshed once in this run already.
      return true;
    }
    token_refreshed_ = true;
    const int process_id = process_id_;
    const StatusEnum state = CurState;
    NewServerAccess::Instance->RefreshToken(Weak(
        this, [this, process_id, state, err_code](const ServerReply<RefreshTokenClass>& reply) {
          if (!IsCurrent(process_id, state)) return;
          if (reply.Ok()) {
            ResetCurProccess();
          } else {
            OnFinish(Result::TokenExpired, err_code);
          }
        }));
    return true;
  }
  OnFinish(result, err_code);
  return true;
}

void RoomServiceController::ResetCurProccess() {
  const StatusEnum state = CurState;
  const InitCallback init_callback = CacheInitCallback;
  const bool show_loading = CacheInitShowLoading;
  const MatchMakingCallback match_making_callback = CacheMatchMakingCallback;
  const JoinCallback join_callback = CacheJoinMatchCallback;
  const EventMatchMakeModel logic = CacheMatchMakeLogic;
  const EventInfo event_info = CacheMatchMode;
  const QString room_id = CacheJoinMatchRoomId;
  OnFinish(Result::WaitForInternalProcess, kTokenRefreshed);
  internal_restart_ = true;
  switch (state) {
    case Status::Init:
      Init(init_callback, show_loading);
      break;
    case Status::MatchMaking:
      StartMatchMaking(logic, event_info, match_making_callback, /*reset_retry_count=*/false);
      break;
    case Status::JoiningMatch:
      JoinMatch(event_info, room_id, join_callback);
      break;
    case Status::None:
      break;
  }
  internal_restart_ = false;
}

void RoomServiceController::OnFinish(RoomCtrlResultEnum result, const QString& err_code,
                                     const std::optional<MatchInfo>& match) {
  StopListening();
  const StatusEnum state = std::exchange(CurState, Status::None);
  if (result == Result::WaitForInternalProcess) return;
  switch (state) {
    case Status::JoiningMatch:
      if (const JoinCallback callback = std::exchange(CacheJoinMatchCallback, {})) {
        callback(result, err_code);
      }
      return;
    case Status::MatchMaking:
      if (const MatchMakingCallback callback = std::exchange(CacheMatchMakingCallback, {})) {
        callback(result, err_code, match);
      }
      return;
    case Status::Init:
      HideOnlineLoading();
      if (result != Result::Success) RoomDisconnector::Start();
      if (const InitCallback callback = std::exchange(CacheInitCallback, {})) {
        callback(result, err_code);
      }
      return;
    case Status::None:
      qWarning().noquote() << "Unexpected situation: " << StateName(state);
      return;
  }
}

void RoomServiceController::ListenToMatchUpdates() { listening_to_updates_ = true; }

void RoomServiceController::StopListening() {
  listening_to_updates_ = false;
  waiting_for_copies_ = false;
  awaited_room_.clear();
  join_update_.armed = false;
  rooms_info_.armed = false;
}

// The error dialog.

bool RoomServiceController::CheckShowErrorMessage(RoomCtrlResultEnum result,
                                                  ErrorAnswer message_callback,
                                                  InitCallback init_callback,
                                                  const QString& err_code) {
  if (result == Result::InitRequired) return Init(std::move(init_callback), /*show_loading=*/true);
  if (MessageMenu* dialog = MessageMenu::Instance;
      dialog && MenuManager::Instance->IsTopMenu(dialog)) {
    dialog->CloseMenu({}, /*force_close=*/true);
  }
  const auto answer = [message_callback](bool exit_to_menu) {
    return [message_callback, exit_to_menu](bool ok) {
      if (message_callback) message_callback(ok, exit_to_menu);
    };
  };
  const auto leave = [](bool) { OnlineMenu::ExitOnline(); };
  switch (result) {
    case Result::VersionTotalForceExpired:
      ShowDialog({.message = ServerText(CacheTotalForceExpireMessage, err_code),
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
      ShowDialog({.message = ServerText(CacheDownTimingMessage, err_code), .callback = leave});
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

// The room.

void RoomServiceController::UpdateRoomProfile() { PublishRoomProfile(); }

void RoomServiceController::LeaveRoom() {
  if (RoomClient* rooms = Client()) rooms->LeaveRoom(/*keep_place=*/true);
}

void RoomServiceController::JoinRoom(const QString& room_id) {
  CacheKickState = KickReasonEnum::None;
  if (RoomClient* rooms = Client()) rooms->JoinRoom(room_id.trimmed());
}

bool RoomServiceController::InRoom(const QString& room_id) const {
  const RoomClient* rooms = Client();
  const std::optional<QString> current = rooms ? rooms->CurrentRoom() : std::nullopt;
  return current && *current == room_id;
}

// The loading panel of the online mode.

void RoomServiceController::ShowOnlineLoading() {
  if (LoadingPanel* panel = LoadingPanel::OnlineInstance) panel->Show();
}

void RoomServiceController::HideOnlineLoading() {
  if (LoadingPanel* panel = LoadingPanel::OnlineInstance) panel->Hide();
}

}  // namespace korvel

#include "moc_room_service_controller.cpp"
