#pragma once

#include <string>
#include <vector>

#include "online/match/room_events.h"

namespace korvel {

// How a process of the room-service session ended.
enum class RoomCtrlResultEnum {
  None,
  Success,
  HttpTimeout,  // A request of the start failed in transport.
  Error,        // Any other failure; the error code tells which.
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

// The session with the room service as a state and its transitions, without a screen, a socket or
// a request: the controller tells what happened, Next says where the session goes and what the
// controller does about it, and the controller does it.
//
// A process is what a caller asked for and waits to hear about: the start (the game server's init,
// the connection, the rejoin of a running room and the copies of the others), joining the room of
// a match, and match making. One runs at a time. Each ends once, with a result and an error code;
// a process that starts again by itself (after a refreshed token, or back from a room it had to
// leave) tells nobody until its new run ends.
//
// Beside them, the rejoin brings the session back after the connection was lost: a second later it
// runs the start, and tells everyone who waits for it how that went. And a round's start asks the
// room's server side to open the round, whose update then says it is open.
namespace room_session {

enum class Process {
  None,
  Init,
  JoiningMatch,
  MatchMaking,
  // In a row only: any process, none included, or any that runs.
  Any,
  Running,
};

enum class Rejoin {
  None,
  Waiting,   // The second before the start.
  Starting,  // Its start runs.
};

// Where a process stands.
enum class Step {
  Idle,  // No process; as a row's next step, the process ends without a word.
  // The start.
  AwaitInit,           // The game server's init reply.
  AwaitStoreVersion,   // The shop's catalogue, brought up to the store version.
  AwaitHints,          // The hints the player used offline, sent first (the start, a join).
  Connecting,          // To the room service.
  JoiningRoom,         // The start rejoins a running room.
  AwaitRoomAndCopies,  // Back in its room: its match, asked again, and the other rooms' copies.
  AwaitRoomMatch,      // Only the room's match now.
  AwaitCopies,         // Only the other rooms' copies now.
  RemovingRoom,        // The room to rejoin is gone: the game server forgets it.
  // Joining the room of a match.
  AwaitMatch,  // The room's match, which says the player is in.
  // Match making.
  Leaving,    // The room the player is in, before a search.
  Searching,  // For a waiting room, wider at each step, then a room of one's own.
  // In a row only.
  Any,
  Keep,  // As a row's next step: where it was.
};

enum class Event {
  None,
  // A caller.
  StartInit,
  StartJoinMatch,
  StartMatchMaking,
  // The game server, for the start.
  InitForbidden,  // The account is gone.
  InitTransportFailed,
  InitRefused,
  InitExpired,  // The version may no longer play.
  InitBanned,
  InitDownTime,
  InitAccepted,
  StoreVersionOk,
  StoreVersionFailed,
  HintsChecked,
  CopiesReceived,
  CopiesTransportFailed,
  CopiesRefused,
  RoomRemoved,
  TokenRefreshed,
  TokenRefused,
  // The room service.
  NoClient,   // There is nothing to connect with.
  Connected,  // To the master server.
  JoinedRoom,
  JoinFailed,
  JoinRandomFailed,
  CreateFailed,
  LeftRoom,
  AuthFailed,
  Disconnected,
  Kicked,
  ForceUpdate,
  MatchUpdate,
  MatchLate,   // The room's match did not come in time.
  CopiesLate,  // Nor did the copies.
  // Steps that other events lead to.
  BackOnMaster,  // Connected, in no room: what the process does next.
  KickLanded,    // Out of the room that a kick took the player from.
  StartAgain,    // The process that ran starts again by itself.
  // The rejoin.
  RejoinAsked,
  RejoinDue,       // Its second has passed.
  RejoinRefused,   // Another process runs, and its start may not.
  RejoinAnswered,  // Its start ended with `result`.
  // The round's start.
  StartRound,
  RoundOpened,  // The update of its room came.
  RoundLate,
};

// What the controller does.
enum class Do {
  None,
  ShowLoading,  // The start's loading panel, when its caller wants it.
  HideLoading,
  AskInit,  // The game server's init.
  LogOut,
  CheckStoreVersion,
  AcceptInit,  // The init reply becomes the online state.
  CheckHints,
  Connect,
  JoinInitRoom,  // The room joined last if it runs still, or else the first that runs.
  JoinTheRoom,   // The room of the match.
  LeaveRoom,
  AskRoomMatch,  // Of the room the player is in, with a deadline.
  AskMatchInfo,  // Of the match's room, which the player is in already.
  ArmMatchDeadline,
  DisarmMatchDeadline,
  AskCopies,  // Of the other running rooms: they may come at once, when there are none.
  ApplyCopies,
  JoinRandom,  // A search, at the step in `value`.
  CreateRoom,
  RemoveRoom,  // Tells the game server that the room to rejoin is gone.
  RefreshToken,
  NoteRoom,         // The room just joined: its profile, and the room a start rejoins first.
  Connected,        // Tells the online state that the start has connected.
  Disconnect,       // After a failed start.
  StopWaiting,      // The deadlines and the waits of a process that ends.
  Answer,           // Tells the caller of `process` its `result` and `code`.
  OpenMatch,        // The match that match making found.
  KickEnds,         // Tells the online state of the kick whose reason is `value`.
  KickEndsAlone,    // Likewise, with no process to tell: a dialog when it ends the session.
  StartUpdated,     // After a forced update, the start runs again, with its own dialog.
  ShowRejoinPanel,  // The online mode's loading panel, for the rejoin.
  HideRejoinPanel,
  WaitToRejoin,  // A second, then RejoinDue.
  StartRejoin,   // The start, for the rejoin; RejoinRefused when another process runs.
  AnswerRejoin,  // To all who wait for it: `value` is 1 when it succeeded.
  RejoinDialog,  // The failure `result` of its start, with a retry that asks for it again.
  AskRound,      // Of the room's server side, with a deadline, and waits for the room's update.
  ForgetRound,   // Its wait and its deadline.
  AnswerRound,   // Tells the round's start `result` and `code`.
  // In a row only: the process ends with `result` (none: the input's) and `code`. The controller
  // stops waiting, the start hides its panel and disconnects unless it succeeded, and the caller
  // is told.
  Finish,
};

struct Action {
  Do what;
  RoomCtrlResultEnum result = RoomCtrlResultEnum::None;
  const char* code = "";
  Process process = Process::None;
  int value = 0;
};

struct State {
  Process process = Process::None;
  Step step = Step::Idle;
  bool connected = false;
  int run = 0;                   // Of the process: an answer to an older run is dropped.
  bool token_refreshed = false;  // Once in each process that a caller started.
  int wrong_room_tries = 0;      // Of match making: WrongRoom kicks absorbed.
  int search_step = 0;
  KickReasonEnum kick = KickReasonEnum::None;  // Comes into force once the room is left.
  Rejoin rejoin = Rejoin::None;
  bool rejoin_in_front = false;  // The player waits for it: its panel shows, and its failure.
  bool round_starting = false;
};

// An event, with what the controller saw as it came.
struct Input {
  Event event = Event::None;
  bool clearing = false;  // The online state is clearing.
  bool lost = false;      // Disconnected without the game or the service asking.
  bool in_a_room = false;
  bool in_the_room = false;        // In the room of the match to join.
  bool in_round_room = false;      // In the room of the round to start.
  bool for_the_process = false;    // A match that the process waits for.
  bool room_gone = false;          // A failed join: the room does not exist.
  bool rooms_to_rejoin = false;    // The init reply lists running rooms.
  bool started = false;            // The match has begun.
  bool replayed = false;           // It came as a replay of a rejoin.
  bool internal = false;           // A start that the session makes itself.
  bool reset_tries = false;        // Match making: the WrongRoom kicks count from none.
  bool in_front = false;           // The player waits for the rejoin asked for.
  bool start_shows_panel = false;  // The start that runs shows the loading panel.
  RoomCtrlResultEnum result = RoomCtrlResultEnum::None;  // Of a refusal, a kick or a start.
  KickReasonEnum kick = KickReasonEnum::None;
};

struct Transition {
  State state;
  std::vector<Action> actions;
};

// WrongRoom kicks that one match making absorbs; the next one ends it.
inline constexpr int kMaxWrongRoomTries = 6;

Transition Next(const State& state, Input input);

// What a kick means for the process that it ends.
RoomCtrlResultEnum KickResult(KickReasonEnum reason);

// For messages and tests: "Answer(Error, 1007)", "JoinRandom(2)", "Connect".
std::string Describe(const Action& action);
std::string Describe(const std::vector<Action>& actions);  // Separated by ", ".
const char* NameOf(Step step);
const char* NameOf(Process process);
const char* NameOf(Rejoin rejoin);
const char* NameOf(RoomCtrlResultEnum result);

}  // namespace room_session
}  // namespace korvel
