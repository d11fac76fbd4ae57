#include "online/rooms/room_session_rules.h"

#include <array>
#include <span>

#include "online/rooms/match_make_filter.h"

namespace korvel::room_session {
namespace {

using Result = RoomCtrlResultEnum;
using enum Event;

// Error codes, shown under the dialog's text.
constexpr char kClearingCode[] = "1000";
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
constexpr char kMatchMakingOffline[] = "1018";
constexpr char kRoomsInfoRefused[] = "1019";
constexpr char kStoreVersionFailed[] = "1020";
constexpr char kJoinOffline[] = "2019";

// What must hold for a row: all of its conditions.
enum Condition : unsigned {
  kAlways = 0,
  kConnected = 1U << 0,
  kNotConnected = 1U << 1,
  kClearing = 1U << 2,
  kNotLost = 1U << 3,
  kInARoom = 1U << 4,
  kInTheRoom = 1U << 5,
  kForTheProcess = 1U << 6,
  kRoomGone = 1U << 7,
  kNoRoomsToRejoin = 1U << 8,
  kStarted = 1U << 9,
  kReplayed = 1U << 10,
  kTokenExpired = 1U << 11,
  kTokenFresh = 1U << 12,  // Not refreshed yet in this process.
  kWrongRoom = 1U << 13,
  kTriesLeft = 1U << 14,
  kSearchLeft = 1U << 15,  // The search may widen again.
  kKickPending = 1U << 16,
  kNoRejoin = 1U << 17,
  kInFront = 1U << 18,        // Of the input.
  kRejoinInFront = 1U << 19,  // Of the rejoin that runs.
  kRejoinBehind = 1U << 20,
  kPanelIsTheRejoins = 1U << 21,  // Not the start's.
  kSucceeded = 1U << 22,
  kLeavesOnline = 1U << 23,  // Its dialog takes the player out of the online mode.
  kInRoundRoom = 1U << 24,
  kRoundStarting = 1U << 25,
};

// What a row changes in the state besides its step.
enum Effect : unsigned {
  kNoEffect = 0,
  kSetConnected = 1U << 0,
  kSetDisconnected = 1U << 1,
  // A new run: the process is the one its event starts, and an answer to the last run is dropped.
  // A caller's start may refresh the token once again, and may count WrongRoom kicks from none.
  kNewRun = 1U << 2,
  kFirstSearch = 1U << 3,
  kNextSearch = 1U << 4,
  kCountTry = 1U << 5,
  kMarkRefreshed = 1U << 6,
  kStoreKick = 1U << 7,
  kClearKick = 1U << 8,
  kRejoinWaits = 1U << 9,  // In front or not, as asked.
  kRejoinToFront = 1U << 10,
  kRejoinStarts = 1U << 11,
  kRejoinEnds = 1U << 12,
  kRoundStarts = 1U << 13,
  kRoundEnds = 1U << 14,
};

struct Row {
  Process process;
  Step step;
  Event event;
  unsigned when = kAlways;
  Step next = Step::Keep;
  unsigned effects = kNoEffect;
  std::array<Action, 4> actions = {};
  Event then = None;  // Goes on with this event, from the new state.
};

constexpr Action Finish(Result result, const char* code) {
  return {.what = Do::Finish, .result = result, .code = code};
}
constexpr Action Finish(const char* code) { return Finish(Result::None, code); }  // The input's.
constexpr Action Succeed() { return Finish(Result::Success, ""); }
constexpr Action TimedOut() { return Finish(Result::SocketTimeout, kSocketTimeout); }
constexpr Action Answer(Result result, const char* code) {
  return {.what = Do::Answer, .result = result, .code = code};
}
constexpr Action A(Do what) { return {.what = what}; }
constexpr Action AnswerRound(Result result, const char* code) {
  return {.what = Do::AnswerRound, .result = result, .code = code};
}

using P = Process;
using enum Step;

// The first row that matches the state and the input is the transition; with none, the input
// changes nothing. Rows for a process come before those for any.
//
// {process, step, event, conditions, next step, effects, {actions}, then}
// clang-format off
constexpr Row kRows[] = {
    // Out of a room while disconnected: nothing goes on until the connection is back.
    {P::Any, Any, BackOnMaster, kNotConnected},

    // Starts. One process runs at a time: the controller refuses a start while another runs.
    {P::None, Idle, StartInit, kClearing, Keep, {}, {Answer(Result::Error, kClearingCode)}},
    {P::None, Idle, StartInit, kAlways, AwaitInit, kNewRun, {A(Do::ShowLoading), A(Do::AskInit)}},
    {P::None, Idle, StartJoinMatch, kNotConnected, Keep, {},
     {Answer(Result::InitRequired, kJoinOffline)}},
    {P::None, Idle, StartJoinMatch, kAlways, AwaitHints, kNewRun, {A(Do::CheckHints)}},
    {P::None, Idle, StartMatchMaking, kNotConnected, Keep, {},
     {Answer(Result::InitRequired, kMatchMakingOffline)}},
    // Back on the master, it starts again from the first search.
    {P::None, Idle, StartMatchMaking, kInARoom, Leaving, kNewRun, {A(Do::LeaveRoom)}},
    {P::None, Idle, StartMatchMaking, kAlways, Searching, kNewRun | kFirstSearch,
     {A(Do::JoinRandom)}},

    // A process that starts again by itself: as its caller started it, with what it waited for
    // forgotten.
    {P::Init, Any, StartAgain, kAlways, Idle, {}, {A(Do::StopWaiting)}, StartInit},
    {P::JoiningMatch, Any, StartAgain, kAlways, Idle, {}, {A(Do::StopWaiting)}, StartJoinMatch},
    {P::MatchMaking, Any, StartAgain, kAlways, Idle, {}, {A(Do::StopWaiting)}, StartMatchMaking},

    // The start, with the game server.
    // The account is gone: the log-out's dialog reloads the scene, and nobody else speaks.
    {P::Init, AwaitInit, InitForbidden, kAlways, Idle, {},
     {A(Do::StopWaiting), A(Do::HideLoading), A(Do::LogOut)}},
    {P::Init, AwaitInit, InitTransportFailed, kAlways, Keep, {}, {Finish(Result::HttpTimeout, "")}},
    {P::Init, AwaitInit, InitRefused, kAlways, Keep, {}, {Finish(Result::Error, kInitRefused)}},
    {P::Init, AwaitInit, InitExpired, kAlways, Keep, {},
     {Finish(Result::VersionTotalForceExpired, kTotalForceExpired)}},
    {P::Init, AwaitInit, InitBanned, kAlways, Keep, {}, {Finish(Result::UserIsBanned, kBanned)}},
    {P::Init, AwaitInit, InitDownTime, kAlways, Keep, {}, {Finish(Result::DowningTime, kDownTime)}},
    {P::Init, AwaitInit, InitAccepted, kAlways, AwaitStoreVersion, {}, {A(Do::CheckStoreVersion)}},
    {P::Init, AwaitStoreVersion, StoreVersionFailed, kAlways, Keep, {},
     {Finish(Result::Error, kStoreVersionFailed)}},
    {P::Init, AwaitStoreVersion, StoreVersionOk, kAlways, AwaitHints, {},
     {A(Do::AcceptInit), A(Do::CheckHints)}},
    {P::Init, AwaitHints, HintsChecked, kConnected, Keep, {}, {}, BackOnMaster},
    {P::Init, AwaitHints, HintsChecked, kAlways, Connecting, {}, {A(Do::Connect)}},
    {P::Init, Connecting, NoClient, kAlways, Keep, {}, {TimedOut()}},

    // The start, with the room service. Back in a room whose match the new init reply emptied,
    // and which no join will bring: it is asked again, and the start ends only once it is back,
    // so that its page can play on at once.
    {P::Init, Any, BackOnMaster, kNoRoomsToRejoin, Keep, {}, {A(Do::Connected), Succeed()}},
    {P::Init, Any, BackOnMaster, kInARoom, AwaitRoomAndCopies, {},
     {A(Do::AskRoomMatch), A(Do::AskCopies)}},
    {P::Init, Any, BackOnMaster, kAlways, JoiningRoom, {}, {A(Do::JoinInitRoom)}},
    {P::Init, Any, JoinedRoom, kAlways, AwaitCopies, {}, {A(Do::NoteRoom), A(Do::AskCopies)}},
    {P::Init, Any, JoinFailed, kRoomGone, RemovingRoom, {}, {A(Do::RemoveRoom)}},
    {P::Init, Any, JoinFailed, kAlways, Keep, {}, {Finish(Result::Error, kJoinFailed)}},
    {P::Init, RemovingRoom, RoomRemoved, kAlways, Keep, {},
     {Finish(Result::Error, kRejoinRoomGone)}},
    {P::Init, AwaitRoomAndCopies, MatchUpdate, kForTheProcess, AwaitCopies, {},
     {A(Do::DisarmMatchDeadline)}},
    {P::Init, AwaitRoomMatch, MatchUpdate, kForTheProcess, Keep, {},
     {A(Do::DisarmMatchDeadline), A(Do::Connected), Succeed()}},
    {P::Init, AwaitRoomAndCopies, CopiesReceived, kAlways, AwaitRoomMatch, {},
     {A(Do::ApplyCopies)}},
    {P::Init, AwaitCopies, CopiesReceived, kAlways, Keep, {},
     {A(Do::ApplyCopies), A(Do::Connected), Succeed()}},
    {P::Init, Any, CopiesTransportFailed, kAlways, Keep, {}, {Finish(Result::HttpTimeout, "")}},
    {P::Init, Any, CopiesRefused, kAlways, Keep, {}, {Finish(Result::Error, kRoomsInfoRefused)}},
    {P::Init, Any, MatchLate, kAlways, Keep, {}, {TimedOut()}},
    {P::Init, Any, CopiesLate, kAlways, Keep, {}, {TimedOut()}},

    // Joining the room of a match, once the hints are sent. In the room already, its join's
    // update came long ago: the match is asked again.
    {P::JoiningMatch, AwaitHints, HintsChecked, kInTheRoom, AwaitMatch, {},
     {A(Do::ArmMatchDeadline), A(Do::AskMatchInfo)}},
    {P::JoiningMatch, AwaitHints, HintsChecked, kInARoom, AwaitMatch, {},
     {A(Do::ArmMatchDeadline), A(Do::LeaveRoom)}},
    {P::JoiningMatch, AwaitHints, HintsChecked, kAlways, AwaitMatch, {},
     {A(Do::ArmMatchDeadline), A(Do::JoinTheRoom)}},
    {P::JoiningMatch, Any, BackOnMaster, kAlways, Keep, {}, {A(Do::JoinTheRoom)}},
    {P::JoiningMatch, AwaitMatch, MatchUpdate, kForTheProcess | kInTheRoom, Keep, {}, {Succeed()}},
    {P::JoiningMatch, AwaitMatch, MatchUpdate, kForTheProcess, Keep, {},
     {Finish(Result::Error, kJoinedAnotherRoom)}},
    {P::JoiningMatch, Any, JoinFailed, kRoomGone, Keep, {},
     {Finish(Result::Error, kMatchRoomGone)}},
    {P::JoiningMatch, Any, JoinFailed, kAlways, Keep, {}, {Finish(Result::Error, kJoinFailed)}},
    {P::JoiningMatch, Any, MatchLate, kAlways, Keep, {}, {TimedOut()}},

    // Match making: a search at each step, then a room of its own to wait in. Back on the master
    // after leaving a room, it starts again.
    {P::MatchMaking, Any, BackOnMaster, kAlways, Keep, {}, {}, StartAgain},
    {P::MatchMaking, Searching, JoinRandomFailed, kSearchLeft, Keep, kNextSearch,
     {A(Do::JoinRandom)}},
    {P::MatchMaking, Searching, JoinRandomFailed, kAlways, Keep, {}, {A(Do::CreateRoom)}},
    {P::MatchMaking, Any, JoinFailed, kAlways, Keep, {}, {A(Do::CreateRoom)}},
    {P::MatchMaking, Any, CreateFailed, kAlways, Keep, {}, {Finish(Result::Error, kCreateFailed)}},
    {P::MatchMaking, Searching, MatchUpdate, kForTheProcess | kStarted | kReplayed, Keep, {},
     {Finish(Result::Error, kReplayedMatch)}},
    // The process ends first, so that the match page it opens may join the room.
    {P::MatchMaking, Searching, MatchUpdate, kForTheProcess | kStarted, Keep, {},
     {Succeed(), A(Do::OpenMatch)}},
    // Absorbed: back on the master, the search starts again.
    {P::MatchMaking, Any, KickLanded, kWrongRoom | kTriesLeft, Keep, kCountTry,
     {A(Do::KickEnds)}, BackOnMaster},

    // Whatever runs.
    {P::Any, Any, Connected, kConnected},  // Back from a room: LeftRoom goes on.
    {P::Any, Any, Connected, kAlways, Keep, kSetConnected, {}, BackOnMaster},
    {P::Any, Any, JoinedRoom, kAlways, Keep, {}, {A(Do::NoteRoom)}},
    {P::Any, Any, Kicked, kAlways, Keep, kStoreKick, {A(Do::LeaveRoom)}},
    {P::Any, Any, LeftRoom, kKickPending, Keep, kClearKick, {}, KickLanded},
    {P::Any, Any, LeftRoom, kAlways, Keep, {}, {}, BackOnMaster},
    {P::Running, Any, KickLanded, kAlways, Keep, {}, {Finish(kKicked), A(Do::KickEnds)},
     BackOnMaster},
    // With no process to tell, a kick that ends the session would leave the online screens on an
    // empty state: the player hears of it and leaves them.
    {P::None, Any, KickLanded, kAlways, Keep, {}, {A(Do::KickEndsAlone)}, BackOnMaster},
    {P::Running, Any, AuthFailed, kTokenExpired | kTokenFresh, Keep, kMarkRefreshed,
     {A(Do::RefreshToken)}},
    {P::Running, Any, AuthFailed, kAlways, Keep, {}, {Finish(kAuthRefused)}},
    {P::Running, Any, TokenRefreshed, kAlways, Keep, {}, {}, StartAgain},
    {P::Running, Any, TokenRefused, kAlways, Keep, {},
     {Finish(Result::TokenExpired, kAuthRefused)}},
    {P::Any, Any, Disconnected, kNotLost, Keep, kSetDisconnected},
    {P::Running, Any, Disconnected, kAlways, Keep, kSetDisconnected, {TimedOut()}},
    {P::None, Any, Disconnected, kAlways, Keep, kSetDisconnected, {}, RejoinAsked},
    {P::Running, Any, ForceUpdate, kAlways, Keep, {}, {Finish(Result::ForceUpdate, kForceUpdate)}},
    {P::None, Any, ForceUpdate, kAlways, Keep, {}, {A(Do::StartUpdated)}},

    // The rejoin, beside the processes. What a process waited for is forgotten, unless it runs.
    {P::None, Any, RejoinAsked, kNoRejoin | kInFront, Keep, kRejoinWaits,
     {A(Do::StopWaiting), A(Do::ShowRejoinPanel), A(Do::WaitToRejoin)}},
    {P::None, Any, RejoinAsked, kNoRejoin, Keep, kRejoinWaits,
     {A(Do::StopWaiting), A(Do::WaitToRejoin)}},
    {P::Running, Any, RejoinAsked, kNoRejoin | kInFront, Keep, kRejoinWaits,
     {A(Do::ShowRejoinPanel), A(Do::WaitToRejoin)}},
    {P::Running, Any, RejoinAsked, kNoRejoin, Keep, kRejoinWaits, {A(Do::WaitToRejoin)}},
    // Asked again while it runs: the player waits for it now, so it shows, and so will its failure.
    {P::Any, Any, RejoinAsked, kInFront | kRejoinBehind, Keep, kRejoinToFront,
     {A(Do::ShowRejoinPanel)}},
    {P::Any, Any, RejoinDue, kAlways, Keep, kRejoinStarts, {A(Do::StartRejoin)}},
    // Another process began meanwhile and speaks for itself; the rejoin ends as failed.
    {P::Any, Any, RejoinRefused, kRejoinInFront | kPanelIsTheRejoins, Keep, kRejoinEnds,
     {A(Do::HideRejoinPanel), A(Do::AnswerRejoin)}},
    {P::Any, Any, RejoinRefused, kAlways, Keep, kRejoinEnds, {A(Do::AnswerRejoin)}},
    {P::Any, Any, RejoinAnswered, kSucceeded, Keep, kRejoinEnds, {A(Do::AnswerRejoin)}},
    {P::Any, Any, RejoinAnswered, kRejoinBehind, Keep, kRejoinEnds, {A(Do::AnswerRejoin)}},
    {P::Any, Any, RejoinAnswered, kLeavesOnline, Keep, kRejoinEnds,
     {A(Do::AnswerRejoin), A(Do::RejoinDialog)}},
    // Its retry asks again; giving up answers and leaves the online mode.
    {P::Any, Any, RejoinAnswered, kAlways, Keep, kRejoinEnds, {A(Do::RejoinDialog)}},

    // The round's start, beside the processes. A new one forgets the last, which nobody waits for.
    {P::Any, Any, StartRound, kNotConnected, Keep, kRoundEnds,
     {A(Do::ForgetRound), AnswerRound(Result::InitRequired, kJoinOffline)}},
    {P::Any, Any, StartRound, kInRoundRoom, Keep, kRoundStarts,
     {A(Do::ForgetRound), A(Do::AskRound)}},
    {P::Any, Any, StartRound, kAlways, Keep, kRoundEnds,
     {A(Do::ForgetRound), AnswerRound(Result::Error, kJoinedAnotherRoom)}},
    {P::Any, Any, RoundOpened, kRoundStarting, Keep, kRoundEnds,
     {A(Do::ForgetRound), AnswerRound(Result::Success, "")}},
    {P::Any, Any, RoundLate, kRoundStarting, Keep, kRoundEnds,
     {A(Do::ForgetRound), AnswerRound(Result::SocketTimeout, kSocketTimeout)}},
};
// clang-format on

bool Holds(unsigned when, const State& state, const Input& input) {
  const auto need = [when](Condition condition) { return (when & condition) != 0; };
  const bool tries_left = state.wrong_room_tries < kMaxWrongRoomTries;
  const bool search_left =
      state.search_step + match_make_filter::kStepIncrease <= match_make_filter::kLastStep;
  const std::pair<Condition, bool> checks[] = {
      {kConnected, state.connected},
      {kNotConnected, !state.connected},
      {kClearing, input.clearing},
      {kNotLost, !input.lost},
      {kInARoom, input.in_a_room},
      {kInTheRoom, input.in_the_room},
      {kForTheProcess, input.for_the_process},
      {kRoomGone, input.room_gone},
      {kNoRoomsToRejoin, !input.rooms_to_rejoin},
      {kStarted, input.started},
      {kReplayed, input.replayed},
      {kTokenExpired, input.result == Result::TokenExpired},
      {kTokenFresh, !state.token_refreshed},
      {kWrongRoom, input.kick == KickReasonEnum::WrongRoom},
      {kTriesLeft, tries_left},
      {kSearchLeft, search_left},
      {kKickPending, state.kick != KickReasonEnum::None},
      {kNoRejoin, state.rejoin == Rejoin::None},
      {kInFront, input.in_front},
      {kRejoinInFront, state.rejoin_in_front},
      {kRejoinBehind, !state.rejoin_in_front},
      {kPanelIsTheRejoins, !input.start_shows_panel},
      {kSucceeded, input.result == Result::Success},
      {kInRoundRoom, input.in_round_room},
      {kRoundStarting, state.round_starting},
      {kLeavesOnline, input.result == Result::VersionTotalForceExpired ||
                          input.result == Result::UserIsBanned ||
                          input.result == Result::DowningTime},
  };
  for (const auto& [condition, holds] : checks) {
    if (need(condition) && !holds) return false;
  }
  return true;
}

bool Matches(const Row& row, const State& state, const Input& input) {
  if (row.event != input.event) return false;
  const bool process = row.process == Process::Any ||
                       (row.process == Process::Running && state.process != Process::None) ||
                       row.process == state.process;
  const bool step = row.step == Step::Any || row.step == state.step;
  return process && step && Holds(row.when, state, input);
}

Process StartedBy(Event event) {
  switch (event) {
    case StartInit:
      return Process::Init;
    case StartJoinMatch:
      return Process::JoiningMatch;
    case StartMatchMaking:
      return Process::MatchMaking;
    default:
      return Process::None;
  }
}

}  // namespace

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

namespace {

void Apply(unsigned effects, const Input& input, State& state) {
  if (effects & kSetConnected) state.connected = true;
  if (effects & kSetDisconnected) state.connected = false;
  if (effects & kNewRun) {
    state.process = StartedBy(input.event);
    ++state.run;
    if (!input.internal) state.token_refreshed = false;
    if (input.reset_tries) state.wrong_room_tries = 0;
  }
  if (effects & kFirstSearch) state.search_step = match_make_filter::kFirstStep;
  if (effects & kNextSearch) state.search_step += match_make_filter::kStepIncrease;
  if (effects & kCountTry) ++state.wrong_room_tries;
  if (effects & kMarkRefreshed) state.token_refreshed = true;
  if (effects & kStoreKick) state.kick = input.kick;
  if (effects & kClearKick) state.kick = KickReasonEnum::None;
  if (effects & kRejoinWaits) {
    state.rejoin = Rejoin::Waiting;
    state.rejoin_in_front = input.in_front;
  }
  if (effects & kRejoinToFront) state.rejoin_in_front = true;
  if (effects & kRejoinStarts) state.rejoin = Rejoin::Starting;
  if (effects & kRejoinEnds) state.rejoin = Rejoin::None;
  if (effects & kRoundStarts) state.round_starting = true;
  if (effects & kRoundEnds) state.round_starting = false;
}

// The end of `process`, as the controller carries it out.
void AppendFinish(Process process, Result result, const char* code, std::vector<Action>& actions) {
  actions.push_back(A(Do::StopWaiting));
  if (process == Process::Init) {
    actions.push_back(A(Do::HideLoading));
    if (result != Result::Success) actions.push_back(A(Do::Disconnect));
  }
  actions.push_back({.what = Do::Answer, .result = result, .code = code, .process = process});
}

}  // namespace

Transition Next(const State& state, Input input) {
  if (input.event == LeftRoom) input.kick = state.kick;  // For the kick it lands.
  if (input.event == KickLanded) input.result = KickResult(input.kick);
  if (input.event == StartAgain) {
    input.internal = true;
    input.reset_tries = false;
  }
  const Row* row = nullptr;
  for (const Row& candidate : kRows) {
    if (Matches(candidate, state, input)) {
      row = &candidate;
      break;
    }
  }
  Transition transition{.state = state, .actions = {}};
  if (!row) return transition;

  State& next = transition.state;
  Apply(row->effects, input, next);
  bool ended = row->next == Step::Idle;
  for (Action action : row->actions) {
    switch (action.what) {
      case Do::None:
        continue;
      case Do::Finish:
        AppendFinish(next.process, action.result == Result::None ? input.result : action.result,
                     action.code, transition.actions);
        ended = true;
        continue;
      case Do::Answer:
        action.process = StartedBy(input.event);
        break;
      case Do::JoinRandom:
        action.value = next.search_step;
        break;
      case Do::KickEnds:
      case Do::KickEndsAlone:
        action.value = static_cast<int>(input.kick);
        break;
      case Do::AnswerRejoin:
        action.value = input.result == Result::Success ? 1 : 0;
        break;
      case Do::RejoinDialog:
        action.result = input.result;
        break;
      case Do::JoinInitRoom:
      case Do::JoinTheRoom:
      case Do::CreateRoom:
        next.kick = KickReasonEnum::None;  // A kick from before a join is not about its room.
        break;
      default:
        break;
    }
    transition.actions.push_back(action);
  }
  if (ended) {
    next.process = Process::None;
    next.step = Step::Idle;
  } else if (row->next != Step::Keep) {
    next.step = row->next;
  }
  if (row->then != None) {
    input.event = row->then;
    Transition more = Next(next, input);
    transition.state = more.state;
    transition.actions.insert(transition.actions.end(), more.actions.begin(), more.actions.end());
  }
  return transition;
}

const char* NameOf(Process process) {
  switch (process) {
    case Process::None:
      return "None";
    case Process::Init:
      return "Init";
    case Process::JoiningMatch:
      return "JoiningMatch";
    case Process::MatchMaking:
      return "MatchMaking";
    case Process::Any:
      return "Any";
    case Process::Running:
      return "Running";
  }
  return "?";
}

const char* NameOf(Rejoin rejoin) {
  switch (rejoin) {
    case Rejoin::None:
      return "None";
    case Rejoin::Waiting:
      return "Waiting";
    case Rejoin::Starting:
      return "Starting";
  }
  return "?";
}

const char* NameOf(Step step) {
  switch (step) {
    case Step::Idle:
      return "Idle";
    case Step::AwaitInit:
      return "AwaitInit";
    case Step::AwaitStoreVersion:
      return "AwaitStoreVersion";
    case Step::AwaitHints:
      return "AwaitHints";
    case Step::Connecting:
      return "Connecting";
    case Step::JoiningRoom:
      return "JoiningRoom";
    case Step::AwaitRoomAndCopies:
      return "AwaitRoomAndCopies";
    case Step::AwaitRoomMatch:
      return "AwaitRoomMatch";
    case Step::AwaitCopies:
      return "AwaitCopies";
    case Step::RemovingRoom:
      return "RemovingRoom";
    case Step::AwaitMatch:
      return "AwaitMatch";
    case Step::Leaving:
      return "Leaving";
    case Step::Searching:
      return "Searching";
    case Step::Any:
      return "Any";
    case Step::Keep:
      return "Keep";
  }
  return "?";
}

const char* NameOf(RoomCtrlResultEnum result) {
  switch (result) {
    case Result::None:
      return "None";
    case Result::Success:
      return "Success";
    case Result::HttpTimeout:
      return "HttpTimeout";
    case Result::Error:
      return "Error";
    case Result::VersionTotalForceExpired:
      return "VersionTotalForceExpired";
    case Result::TokenExpired:
      return "TokenExpired";
    case Result::UserIsBanned:
      return "UserIsBanned";
    case Result::SocketTimeout:
      return "SocketTimeout";
    case Result::InitRequired:
      return "InitRequired";
    case Result::DowningTime:
      return "DowningTime";
    case Result::ForceUpdate:
      return "ForceUpdate";
    case Result::AuthFailed:
      return "AuthFailed";
    case Result::RoomInfoNotExist:
      return "RoomInfoNotExist";
    case Result::Kick_LeftRoom_WrongRoom:
      return "Kick_LeftRoom_WrongRoom";
  }
  return "?";
}

namespace {

const char* NameOf(Do what) {
  switch (what) {
    case Do::None:
      return "None";
    case Do::ShowLoading:
      return "ShowLoading";
    case Do::HideLoading:
      return "HideLoading";
    case Do::AskInit:
      return "AskInit";
    case Do::LogOut:
      return "LogOut";
    case Do::CheckStoreVersion:
      return "CheckStoreVersion";
    case Do::AcceptInit:
      return "AcceptInit";
    case Do::CheckHints:
      return "CheckHints";
    case Do::Connect:
      return "Connect";
    case Do::JoinInitRoom:
      return "JoinInitRoom";
    case Do::JoinTheRoom:
      return "JoinTheRoom";
    case Do::LeaveRoom:
      return "LeaveRoom";
    case Do::AskRoomMatch:
      return "AskRoomMatch";
    case Do::AskMatchInfo:
      return "AskMatchInfo";
    case Do::ArmMatchDeadline:
      return "ArmMatchDeadline";
    case Do::DisarmMatchDeadline:
      return "DisarmMatchDeadline";
    case Do::AskCopies:
      return "AskCopies";
    case Do::ApplyCopies:
      return "ApplyCopies";
    case Do::JoinRandom:
      return "JoinRandom";
    case Do::CreateRoom:
      return "CreateRoom";
    case Do::RemoveRoom:
      return "RemoveRoom";
    case Do::RefreshToken:
      return "RefreshToken";
    case Do::NoteRoom:
      return "NoteRoom";
    case Do::Connected:
      return "Connected";
    case Do::Disconnect:
      return "Disconnect";
    case Do::StopWaiting:
      return "StopWaiting";
    case Do::Answer:
      return "Answer";
    case Do::OpenMatch:
      return "OpenMatch";
    case Do::KickEnds:
      return "KickEnds";
    case Do::KickEndsAlone:
      return "KickEndsAlone";
    case Do::StartUpdated:
      return "StartUpdated";
    case Do::ShowRejoinPanel:
      return "ShowRejoinPanel";
    case Do::HideRejoinPanel:
      return "HideRejoinPanel";
    case Do::WaitToRejoin:
      return "WaitToRejoin";
    case Do::StartRejoin:
      return "StartRejoin";
    case Do::AnswerRejoin:
      return "AnswerRejoin";
    case Do::RejoinDialog:
      return "RejoinDialog";
    case Do::AskRound:
      return "AskRound";
    case Do::ForgetRound:
      return "ForgetRound";
    case Do::AnswerRound:
      return "AnswerRound";
    case Do::Finish:
      return "Finish";
  }
  return "?";
}

}  // namespace

std::string Describe(const Action& action) {
  std::string text = NameOf(action.what);
  switch (action.what) {
    case Do::Answer:
    case Do::AnswerRound:
    case Do::Finish:
      return text + "(" + NameOf(action.result) + ", " + action.code + ")";
    case Do::RejoinDialog:
      return text + "(" + NameOf(action.result) + ")";
    case Do::JoinRandom:
    case Do::KickEnds:
    case Do::KickEndsAlone:
    case Do::AnswerRejoin:
      return text + "(" + std::to_string(action.value) + ")";
    default:
      return text;
  }
}

std::string Describe(const std::vector<Action>& actions) {
  std::string text;
  for (const Action& action : actions) {
    if (!text.empty()) text += ", ";
    text += Describe(action);
  }
  return text;
}

}  // namespace korvel::room_session
