#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/requests/server_reply.h"
#include "engine/scene/component.h"
#include "engine/scene/unique.h"
#include "online/match/event_info.h"
#include "online/match/finished_match_info.h"
#include "online/match/match_info.h"
#include "online/match/room_events.h"
#include "online/online_init_model.h"
#include "online/online_replies.h"
#include "platform/room_client.h"

namespace korvel {

// How a process of the room-service controller ended.
enum class RoomCtrlResultEnum {
  None,
  Success,
  HttpTimeout,             // A request of the start failed in transport.
  Error,                   // Any other failure; the error code tells which.
  WaitForInternalProcess,  // The process starts again by itself; nobody is told.
  VersionTotalForceExpired,
  TokenExpired,
  UserIsBanned,
  SocketTimeout,  // The connection dropped, or an answer of the room did not come in time.
  InitRequired,   // Not connected: the start must run first.
  DowningTime,
  ForceUpdate,
  AuthFailed,
  RoomInfoNotExist,
  Kick_LeftRoom_WrongRoom,
};

// The online mode's session with the room service. It runs one process at a time: the start (the
// game server's init, the connection, the rejoin of a running room and the copies of the others),
// joining the room of a match, and match making. Each answers once, through the callback it was
// started with, with a result and an error code that CheckShowErrorMessage turns into a dialog.
// A process that is refused because another runs says so by returning false, and never answers.
//
// Disconnects, kicks and forced updates end the process that runs; with none running, a disconnect
// rejoins and a forced update starts again.
class RoomServiceController : public Unique<RoomServiceController> {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class StatusEnum { None = 0, Init = 1, MatchMaking = 2, JoiningMatch = 3 };

  using InitCallback = std::function<void(RoomCtrlResultEnum result, const QString& err_code)>;
  using JoinCallback = InitCallback;
  using MatchMakingCallback = std::function<void(RoomCtrlResultEnum result, const QString& err_code,
                                                 const std::optional<MatchInfo>& match)>;
  using RejoinCallback = std::function<void(bool ok)>;
  using ErrorAnswer = std::function<void(bool retry, bool exit_to_menu)>;
  // Success once the room's next update is applied: look the match up in OnlineManager.
  using RoundStartCallback = InitCallback;

  // WrongRoom kicks that one match making absorbs; the next one ends it.
  static constexpr int CacheMaxTryToMatchMakingCount = 6;
  // How long the room may take to answer a join, a request for copies or a round's start.
  static constexpr double kRoomAnswerTimeOut = 10;
  static constexpr int kDefaultPort = 5055;

  // The start. While OnlineManager clears, it answers (Error, "1000") at once.
  bool Init(InitCallback callback, bool show_loading);
  // Joins the room of a running match before a round; (InitRequired, "2019") when not connected.
  bool JoinMatch(const EventInfo& event_info, const QString& room_id, JoinCallback callback);
  // Finds the player a new match of the event, or makes a room and waits in it. On success the
  // online state has opened the match already. (InitRequired, "1018") when not connected.
  bool StartMatchMaking(const EventMatchMakeModel& match_make_logic, const EventInfo& event_info,
                        MatchMakingCallback callback, bool reset_retry_count);
  // Connects and starts again after the connection was lost. A call while a rejoin runs waits for
  // that one; one in the foreground makes it show its loading panel and its failure.
  bool Rejoin(RejoinCallback callback, bool in_foreground);
  // Asks the room's server side to open the current round for the player (event 41).
  void StartRound(const QString& room_id, RoundStartCallback callback);

  // The dialog for a failed process. InitRequired shows none: it runs the start, whose answer goes
  // to `init_callback`. False when that start was refused.
  bool CheckShowErrorMessage(RoomCtrlResultEnum result, ErrorAnswer message_callback,
                             InitCallback init_callback, const QString& err_code);

  // Shows the room's server side the player's name, avatar and level.
  void UpdateRoomProfile();
  // Keeps the player's place in the room.
  void LeaveRoom();
  void JoinRoom(const QString& room_id);
  bool InRoom(const QString& room_id) const;

  bool IsConnect = false;
  StatusEnum CurState = StatusEnum::None;
  bool Rejoining = false;
  KickReasonEnum CacheKickState = KickReasonEnum::None;
  int InitRequestId = 0;
  bool CacheInitShowLoading = false;  // Whether the last start showed the loading panel.
  int CacheCurrentTryToMatchMakingCount = 0;
  int MatchmakeLogicId = 0;
  QString CacheDownTimingMessage;
  QString CacheTotalForceExpireMessage;
  QString ExpectedRejoinRoomId;  // The room joined last; the start rejoins it first.
  QString CacheInitRoomId;       // The room the start is rejoining.
  QString CacheJoinMatchRoomId;
  EventInfo CacheMatchMode;
  EventMatchMakeModel CacheMatchMakeLogic;

 private:
  // An answer of the room that must come in time.
  struct Deadline {
    bool Passed(double now) const { return armed && now >= at; }
    bool armed = false;
    double at = 0;
  };

  void OnCreate() override;
  void OnFrame() override;

  // The start's steps.
  void OnInitReply(int request_id, const ServerReply<OnlineInitModel>& reply);
  void OnInitHintsChecked(int request_id, const std::optional<OnlineHintResponse>& reply);
  void Connect(const RoomServiceInitConfig& config);
  void StartGetRoomsInfoOnlyForInit();
  void OnRoomsInfo(const RoomsBackups& backups);
  void FinishInit();

  void BeginJoinMatch();
  void BeginMatchMaking();
  void JoinRandRoom(int logic_id);
  void CreateNewRoom();

  // The room client's callbacks, through the listener.
  void OnConnectedToMaster();
  void ConnectedStep();
  void OnJoinedRoom(const QString& room);
  void OnJoinRoomFailed(int code, const QString& message);
  void OnJoinRandomFailed(int code, const QString& message);
  void OnCreateRoomFailed(int code, const QString& message);
  void OnLeftRoom();
  void OnAuthenticationFailed(const QString& text);
  void OnDisconnected(RoomClient::DisconnectCause cause);
  void OnKick(KickReasonEnum reason);
  void OnForceUpdate();
  void OnForceUpdateInitFinish(RoomCtrlResultEnum result, const QString& err_code);
  void OnMatchUpdate(const EventData<MatchInfo>& update);
  void OnRoundStartUpdate(const std::optional<MatchInfo>& match,
                          const std::optional<FinishedMatchInfo>& finished, const QString& room_id);

  bool CheckFinishCancelState(RoomCtrlResultEnum result, const QString& err_code);
  void OnFinish(RoomCtrlResultEnum result, const QString& err_code,
                const std::optional<MatchInfo>& match = std::nullopt);
  void ResetCurProccess();
  void ListenToMatchUpdates();
  void StopListening();
  // A new process begins; answers of older ones are dropped from now on.
  void BeginProcess(StatusEnum state);
  bool IsCurrent(int process_id, StatusEnum state) const;

  Routine RunRejoin();
  void StartRejoin(bool in_foreground);
  void OnRejoinInitFinish(RoomCtrlResultEnum result, const QString& err_code);
  void AnswerRejoin(bool ok);
  void ShowOnlineLoading();
  void HideOnlineLoading();

  void ArmDeadline(Deadline& deadline);
  void AnswerRoundStart(RoomCtrlResultEnum result, const QString& err_code);

  InitCallback CacheInitCallback;
  JoinCallback CacheJoinMatchCallback;
  MatchMakingCallback CacheMatchMakingCallback;
  std::vector<RejoinCallback> CacheRejoinCallback;

  int process_id_ = 0;
  bool internal_restart_ = false;  // The process starts again by itself.
  bool token_refreshed_ = false;   // Once in each run of a process that a caller started.
  bool listening_to_updates_ = false;
  bool waiting_for_copies_ = false;
  QString awaited_room_;  // The start waits for this room's match, asked again.
  bool rejoin_in_foreground_ = false;
  Deadline join_update_;
  Deadline rooms_info_;
  Deadline round_start_;
  QString round_room_id_;
  RoundStartCallback round_callback_;
};

}  // namespace korvel
