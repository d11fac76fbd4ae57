#pragma once

#include <QString>
#include <functional>
#include <map>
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
#include "online/rooms/room_session_rules.h"
#include "platform/room_client.h"

namespace korvel {

// The online mode's session with the room service. It runs one process at a time: the start (the
// game server's init, the connection, the rejoin of a running room and the copies of the others),
// joining the room of a match, and match making. Each answers once, through the callback it was
// started with, with a result and an error code that CheckShowErrorMessage turns into a dialog.
// A process that is refused because another runs says so by returning false, and never answers.
//
// Disconnects, kicks and forced updates end the process that runs; with none running, a disconnect
// rejoins and a forced update starts again.
//
// Where a process goes is the session's table (room_session_rules.h): this class tells it what
// happened, with what it sees of the room client and the online state, and carries out what it
// says. It keeps what the processes were started with, and the answers that must come in time.
class RoomServiceController : public Unique<RoomServiceController> {
  Q_OBJECT
  QML_ELEMENT

 public:
  using InitCallback = std::function<void(RoomCtrlResultEnum result, const QString& err_code)>;
  using JoinCallback = InitCallback;
  using MatchMakingCallback = std::function<void(RoomCtrlResultEnum result, const QString& err_code,
                                                 const std::optional<MatchInfo>& match)>;
  using RejoinCallback = std::function<void(bool ok)>;
  using ErrorAnswer = std::function<void(bool retry, bool exit_to_menu)>;
  // Success once the room's next update is applied: look the match up in OnlineManager.
  using RoundStartCallback = InitCallback;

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
  // What the game server said with its last refusal of an old version or in its down time, which
  // those dialogs show; the common error stands in for an empty text.
  void SetRefusalTexts(const QString& total_force_expire, const QString& down_time);

  bool IsConnected() const { return state_.connected; }
  // The process that runs, if any.
  room_session::Process CurrentProcess() const { return state_.process; }
  bool Busy() const { return state_.process != room_session::Process::None; }
  bool Rejoining() const { return state_.rejoin != room_session::Rejoin::None; }
  // Whether the last start showed the loading panel.
  bool StartShowsLoading() const { return init_shows_loading_; }
  // The room joined last; the start rejoins it first.
  const QString& LastRoom() const { return last_room_; }
  bool InRoom(const QString& room_id) const;

 private:
  room_session::State state_;

  using Input = room_session::Input;
  using Event = room_session::Event;

  // What an event brings besides its facts.
  struct Payload {
    QString room;                      // A room just joined.
    const MatchInfo* match = nullptr;  // A match that came.
    const RoomsBackups* copies = nullptr;
    QString code;  // Of a start's answer.
  };

  // An answer of the room that must come in time.
  struct Deadline {
    bool Passed(double now) const { return armed && now >= at; }
    bool armed = false;
    double at = 0;
  };

  void OnCreate() override;
  void OnFrame() override;

  // Tells the table what happened, and carries out what it says.
  void Handle(Input input, const Payload& payload);
  void Handle(Input input);
  void Carry(const room_session::Action& action, const Payload& payload);
  // Whether an answer for `run` still belongs to the process that runs.
  bool IsRun(int run) const { return Busy() && state_.run == run; }

  void OnInitReply(const ServerReply<OnlineInitModel>& reply);
  void CheckStoreVersion();
  void CheckHints();
  void Connect(const RoomServiceInitConfig& config);
  void JoinInitRoom();
  void AskCopies();
  void ApplyCopies(const RoomsBackups& backups);
  void RemoveRoom();
  void RefreshToken();
  void Answer(const room_session::Action& action, const Payload& payload);
  void JoinRandRoom(int logic_id);
  void CreateNewRoom();
  void LeaveRoom();
  void JoinRoom(const QString& room_id);
  void StopWaiting();

  // The room client's callbacks, through the listener.
  void OnMatchUpdate(const EventData<MatchInfo>& update);
  void OnDisconnected(RoomClient::DisconnectCause cause);
  void OnForceUpdateInitFinish(RoomCtrlResultEnum result, const QString& err_code);
  void OnRoundStartUpdate(const std::optional<MatchInfo>& match,
                          const std::optional<FinishedMatchInfo>& finished, const QString& room_id);

  Routine RunRejoin();
  void OnRejoinInitFinish(RoomCtrlResultEnum result, const QString& err_code);
  void ShowRejoinDialog(RoomCtrlResultEnum result, const QString& err_code);
  void ShowOnlineLoading();
  void HideOnlineLoading();

  void ArmDeadline(Deadline& deadline);

  // What the processes were started with, and who hears each one's end. A process that starts
  // again by itself keeps them.
  std::map<room_session::Process, MatchMakingCallback> callers_;
  bool init_shows_loading_ = false;
  QString join_room_;
  EventInfo event_;  // Of the match to join or to find.
  EventMatchMakeModel match_logic_;
  std::optional<OnlineInitModel> init_reply_;  // Accepted once the prices' version is checked.

  QString last_room_;
  QString init_room_;     // The room the start rejoins.
  QString awaited_room_;  // The start waits for this room's match, asked again.
  QString total_force_expire_text_;
  QString down_time_text_;
  Deadline match_deadline_;
  Deadline copies_deadline_;

  std::vector<RejoinCallback> rejoin_callbacks_;

  Deadline round_start_;
  QString round_room_id_;
  RoundStartCallback round_callback_;
};

}  // namespace korvel
