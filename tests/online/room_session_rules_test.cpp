/*
 * Plays scripted events through Next, which takes a State and one Input and gives back the
 * following State with a list of actions. Nothing connects or waits here: server replies,
 * deadlines and lost connections are all plain Events, so a whole session is a table of moves.
 * Walk feeds each resulting state into the next move and compares process, step and the text of
 * the actions. State is a value, so one returned state can start several branches. Fields that
 * Walk does not compare, such as run, kick or rejoin, are checked on the state it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/rooms/room_session_rules.h"

namespace korvel::room_session {
namespace {

using Result = RoomCtrlResultEnum;

// One input and where it should leave the session.
struct Move {
  // Carries the event and the facts that go with it, such as in_a_room or lost; the rules see
  // nothing of the world but this and the state.
  Input input;
  Process process;
  Step step;
  // The exact text of Describe: actions in the order they are to be carried out, joined by a comma
  // and a space. An empty string means that the move asks for nothing.
  std::string actions;
};

// Plays the moves from `state` and checks each; returns where they left it.
State Walk(const std::string& name, State state, const std::vector<Move>& moves) {
  // Goes on after a mismatch, since the checks are EXPECT ones; GoogleTest's ASSERT macros return
  // without a value and would not compile in a function that returns a State.
  for (size_t i = 0; i < moves.size(); ++i) {
    const Move& move = moves[i];
    const Transition transition = Next(state, move.input);
    // Moves are numbered from 1 in the failure message, so "move 3" is the third row of the table.
    SCOPED_TRACE(name + ", move " + std::to_string(i + 1));
    EXPECT_EQ(Describe(transition.actions), move.actions);
    EXPECT_STREQ(NameOf(transition.state.process), NameOf(move.process));
    EXPECT_STREQ(NameOf(transition.state.step), NameOf(move.step));
    // Continues from the state the rules gave, not from the one the table expected, so one wrong
    // move can make the later ones fail too. Look at the first failure.
    state = transition.state;
  }
  return state;
}

// For events that need no further facts; the other fields of the input keep their defaults.
Input In(Event event) { return {.event = event}; }

// A session that has been started before and now runs no process. An empty State, by contrast,
// stands for one that is offline.
constexpr State kConnected{.connected = true};
// Drops a test into the middle of a process without playing the moves that lead there. It is
// connected even at steps before Connecting, and run is 1, as after a first start, so a restart
// shows as 2.
State At(Process process, Step step) {
  return {.process = process, .step = step, .connected = true, .run = 1};
}

// The tail of each successful start. The answer is last, so the caller hears of it when the
// loading is already hidden. The code after Success is empty, hence the comma and space before the
// bracket.
const char kInitSucceeds[] = "StopWaiting, HideLoading, Answer(Success, )";

// Checks the successful ways through the start. The first four moves are common; then the session
// either ends at Connected or goes on to a room and its copies, or skips Connect because the
// connection still stands.
TEST(RoomSessionRulesTest, TheStartConnectsRejoinsItsRoomAndWaitsForTheCopies) {
  // AcceptInit comes with StoreVersionOk and not with InitAccepted: the reply is taken on only
  // once the store version has passed.
  const std::vector<Move> to_the_service = {
      {In(Event::StartInit), Process::Init, Step::AwaitInit, "ShowLoading, AskInit"},
      {In(Event::InitAccepted), Process::Init, Step::AwaitStoreVersion, "CheckStoreVersion"},
      {In(Event::StoreVersionOk), Process::Init, Step::AwaitHints, "AcceptInit, CheckHints"},
      {In(Event::HintsChecked), Process::Init, Step::Connecting, "Connect"},
  };
  // Starts from an empty state, so not connected. The state it returns, at Connecting, is the
  // common beginning of both branches below.
  State state = Walk("to the service", {}, to_the_service);
  // Moving from step to step leaves run alone; only starting or restarting raises it, here from 0
  // to 1.
  EXPECT_EQ(state.run, 1);
  Walk("no running room", state,
       {{In(Event::Connected), Process::None, Step::Idle,
         std::string("Connected, ") + kInitSucceeds}});
  // With rooms_to_rejoin set, Connected alone no longer ends the start. Success waits for the room
  // and then the copies, and ApplyCopies precedes the answer, so the caller never finds the old
  // data.
  const State done =
      Walk("a room to rejoin", state,
           {{{.event = Event::Connected, .rooms_to_rejoin = true},
             Process::Init,
             Step::JoiningRoom,
             "JoinInitRoom"},
            {In(Event::JoinedRoom), Process::Init, Step::AwaitCopies, "NoteRoom, AskCopies"},
            {In(Event::CopiesReceived), Process::None, Step::Idle,
             std::string("ApplyCopies, Connected, ") + kInitSucceeds}});
  // The process ends but the connection stays: later starts of other processes depend on this
  // flag.
  EXPECT_TRUE(done.connected);

  // Connected already and in the room: its match, asked again, and the copies, in either order.
  const Input back_in_room = {
      .event = Event::HintsChecked, .in_a_room = true, .rooms_to_rejoin = true};
  // The flag for_the_process is what makes an update count. The same event without it, second in
  // the table below, leaves the step as it was.
  const Input its_match = {.event = Event::MatchUpdate, .for_the_process = true};
  const State waiting = At(Process::Init, Step::AwaitHints);
  // Being in a room outranks rooms_to_rejoin, which is set too: neither Connect nor JoinInitRoom
  // is asked. Two replies are now awaited, and the step remembers which is still missing:
  // AwaitCopies after the match, AwaitRoomMatch after the copies.
  const Move asked = {back_in_room, Process::Init, Step::AwaitRoomAndCopies,
                      "AskRoomMatch, AskCopies"};
  // The deadline is disarmed as soon as the match is there, even though the copies are still to
  // come.
  Walk("match, then copies", waiting,
       {asked,
        {{.event = Event::MatchUpdate}, Process::Init, Step::AwaitRoomAndCopies, ""},
        {its_match, Process::Init, Step::AwaitCopies, "DisarmMatchDeadline"},
        {In(Event::CopiesReceived), Process::None, Step::Idle,
         std::string("ApplyCopies, Connected, ") + kInitSucceeds}});
  // The copies are applied when they arrive, not held back for the match. The match deadline stays
  // armed meanwhile, so it is disarmed in the last move, before Connected.
  Walk("copies, then match", waiting,
       {asked,
        {In(Event::CopiesReceived), Process::Init, Step::AwaitRoomMatch, "ApplyCopies"},
        {its_match, Process::None, Step::Idle,
         std::string("DisarmMatchDeadline, Connected, ") + kInitSucceeds}});
}

// Puts the session at one step, gives it one bad event and expects the same ending each time, with
// Disconnect before the answer. The four special cases after the table end or go on differently.
TEST(RoomSessionRulesTest, EachFailureOfTheStartEndsItWithItsCode) {
  struct Case {
    Step step;
    Input input;
    // What stands between the brackets of Answer: result, comma, space, code. A transport failure
    // has no code, so its text ends in the space.
    std::string answer;
  };
  // Codes do not identify the step: 1014 covers a missing client, late copies, a late match and a
  // lost connection. The result of AuthFailed is the one its input carried. RoomRemoved ends the
  // start with 1005, although the removal itself is done.
  const Case cases[] = {
      {Step::AwaitInit, In(Event::InitTransportFailed), "HttpTimeout, "},
      {Step::AwaitInit, In(Event::InitRefused), "Error, 1001"},
      {Step::AwaitInit, In(Event::InitExpired), "VersionTotalForceExpired, 1009"},
      {Step::AwaitInit, In(Event::InitBanned), "UserIsBanned, 1010"},
      {Step::AwaitInit, In(Event::InitDownTime), "DowningTime, 1011"},
      {Step::AwaitStoreVersion, In(Event::StoreVersionFailed), "Error, 1020"},
      {Step::Connecting, In(Event::NoClient), "SocketTimeout, 1014"},
      {Step::JoiningRoom, In(Event::JoinFailed), "Error, 1007"},
      {Step::RemovingRoom, In(Event::RoomRemoved), "Error, 1005"},
      {Step::AwaitCopies, In(Event::CopiesTransportFailed), "HttpTimeout, "},
      {Step::AwaitCopies, In(Event::CopiesRefused), "Error, 1019"},
      {Step::AwaitCopies, In(Event::CopiesLate), "SocketTimeout, 1014"},
      {Step::AwaitRoomMatch, In(Event::MatchLate), "SocketTimeout, 1014"},
      {Step::Connecting, {.event = Event::Disconnected, .lost = true}, "SocketTimeout, 1014"},
      {Step::AwaitHints, In(Event::ForceUpdate), "ForceUpdate, 1012"},
      {Step::JoiningRoom,
       {.event = Event::AuthFailed, .result = Result::AuthFailed},
       "AuthFailed, 1015"},
  };
  for (const Case& c : cases) {
    // The string in the middle makes the sum a std::string; the names on their own are C strings.
    Walk(NameOf(c.step) + std::string(" ") + c.answer, At(Process::Init, c.step),
         {{c.input, Process::None, Step::Idle,
           "StopWaiting, HideLoading, Disconnect, Answer(" + c.answer + ")"}});
  }
  // The room to rejoin is gone: the game server hears of it before the caller does.
  Walk("room gone", At(Process::Init, Step::JoiningRoom),
       {{{.event = Event::JoinFailed, .room_gone = true},
         Process::Init,
         Step::RemovingRoom,
         "RemoveRoom"}});
  // The account is gone: the log-out speaks, and the caller hears nothing.
  Walk("account gone", At(Process::Init, Step::AwaitInit),
       {{In(Event::InitForbidden), Process::None, Step::Idle, "StopWaiting, HideLoading, LogOut"}});
  // Refused before anything begins: no loading was shown and no wait was started, so the answer is
  // the only action.
  Walk("clearing", {},
       {{{.event = Event::StartInit, .clearing = true},
         Process::None,
         Step::Idle,
         "Answer(Error, 1000)"}});
}

// Walks the three ways to the match's room, then the failures. All three arm the deadline at
// HintsChecked, before any room call, so it covers leaving and joining as well as waiting for the
// match.
TEST(RoomSessionRulesTest, JoiningAMatchGoesToItsRoomAndEndsWithItsMatch) {
  const Move start = {In(Event::StartJoinMatch), Process::JoiningMatch, Step::AwaitHints,
                      "CheckHints"};
  // Reaching the room is not yet success: the room is noted and the step stays, until the match
  // itself arrives.
  const Move joined = {In(Event::JoinedRoom), Process::JoiningMatch, Step::AwaitMatch, "NoteRoom"};
  // Both flags are needed. With neither, the update is another room's and is ignored; with
  // for_the_process alone it ends the join with 1003, as the failures below show.
  const Input its_match = {
      .event = Event::MatchUpdate, .in_the_room = true, .for_the_process = true};
  const Move answered = {its_match, Process::None, Step::Idle, "StopWaiting, Answer(Success, )"};
  Walk("from the master", kConnected,
       {start,
        {In(Event::HintsChecked), Process::JoiningMatch, Step::AwaitMatch,
         "ArmMatchDeadline, JoinTheRoom"},
        joined,
        {{.event = Event::MatchUpdate, .in_the_room = true},
         Process::JoiningMatch,
         Step::AwaitMatch,
         ""},  // Another room's news.
        answered});
  // No JoinedRoom will come when the player is in the right room already, so the match has to be
  // asked for.
  Walk("in the room already", kConnected,
       {start,
        {{.event = Event::HintsChecked, .in_a_room = true, .in_the_room = true},
         Process::JoiningMatch,
         Step::AwaitMatch,
         "ArmMatchDeadline, AskMatchInfo"},
        answered});
  // In a room but not in the one wanted: in_the_room is left unset. JoinTheRoom has to wait for
  // LeftRoom.
  Walk("from another room", kConnected,
       {start,
        {{.event = Event::HintsChecked, .in_a_room = true},
         Process::JoiningMatch,
         Step::AwaitMatch,
         "ArmMatchDeadline, LeaveRoom"},
        {In(Event::LeftRoom), Process::JoiningMatch, Step::AwaitMatch, "JoinTheRoom"},
        joined,
        answered});

  struct Case {
    Input input;
    std::string answer;
  };
  // A room that is gone gives 1006 and any other failed join 1007. Unlike in the start, room_gone
  // leads to no RemoveRoom here.
  const Case failures[] = {
      {{.event = Event::MatchUpdate, .for_the_process = true}, "Error, 1003"},
      {{.event = Event::JoinFailed, .room_gone = true}, "Error, 1006"},
      {In(Event::JoinFailed), "Error, 1007"},
      {In(Event::MatchLate), "SocketTimeout, 1014"},
      {{.event = Event::Disconnected, .lost = true}, "SocketTimeout, 1014"},
  };
  for (const Case& c : failures) {
    // Ends without Disconnect or HideLoading: a failed join leaves the connection to the session.
    Walk(c.answer, At(Process::JoiningMatch, Step::AwaitMatch),
         {{c.input, Process::None, Step::Idle, "StopWaiting, Answer(" + c.answer + ")"}});
  }
  // Offline, the process never begins. The code is 2019 here but 1018 for match making, with the
  // same result.
  Walk("offline", {},
       {{In(Event::StartJoinMatch), Process::None, Step::Idle, "Answer(InitRequired, 2019)"}});
}

// The search number climbs from 0 to 8 in steps of 2, one step for each JoinRandomFailed; the
// sixth failure to find a room cannot happen, as after the fifth the session creates its own.
TEST(RoomSessionRulesTest, MatchMakingWidensItsSearchThenWaitsInARoomOfItsOwn) {
  // The flag started tells an opponent's arrival from the room's first news: the same update
  // without it leaves the session waiting.
  const Input found = {.event = Event::MatchUpdate, .for_the_process = true, .started = true};
  Walk("searches, then its own room", kConnected,
       {{In(Event::StartMatchMaking), Process::MatchMaking, Step::Searching, "JoinRandom(0)"},
        {In(Event::JoinRandomFailed), Process::MatchMaking, Step::Searching, "JoinRandom(2)"},
        {In(Event::JoinRandomFailed), Process::MatchMaking, Step::Searching, "JoinRandom(4)"},
        {In(Event::JoinRandomFailed), Process::MatchMaking, Step::Searching, "JoinRandom(6)"},
        {In(Event::JoinRandomFailed), Process::MatchMaking, Step::Searching, "JoinRandom(8)"},
        {In(Event::JoinRandomFailed), Process::MatchMaking, Step::Searching, "CreateRoom"},
        {In(Event::JoinedRoom), Process::MatchMaking, Step::Searching, "NoteRoom"},
        {{.event = Event::MatchUpdate, .for_the_process = true},
         Process::MatchMaking,
         Step::Searching,
         ""},  // Nobody has come yet.
        {found, Process::None, Step::Idle, "StopWaiting, Answer(Success, ), OpenMatch"}});
  // A room has to be left before a search. LeftRoom then begins a new run, which is why
  // StopWaiting comes before the first JoinRandom: it ends what the leaving run waited for.
  const State left = Walk(
      "out of a room first", kConnected,
      {{{.event = Event::StartMatchMaking, .in_a_room = true},
        Process::MatchMaking,
        Step::Leaving,
        "LeaveRoom"},
       {In(Event::LeftRoom), Process::MatchMaking, Step::Searching, "StopWaiting, JoinRandom(0)"}});
  EXPECT_EQ(left.run, 2);  // An answer meant for the leaving run is dropped.

  const State searching = At(Process::MatchMaking, Step::Searching);
  // There is nothing to fall back on after CreateRoom, so its failure ends the process at once
  // with 1008.
  Walk("a room that cannot be made", searching,
       {{In(Event::CreateFailed), Process::None, Step::Idle, "StopWaiting, Answer(Error, 1008)"}});
  // Replayed wins over started: an update that would otherwise be a success ends match making with
  // 1004, and OpenMatch is not asked.
  Walk("a replayed match", searching,
       {{{.event = Event::MatchUpdate, .for_the_process = true, .started = true, .replayed = true},
         Process::None,
         Step::Idle,
         "StopWaiting, Answer(Error, 1004)"}});
  Walk("offline", {},
       {{In(Event::StartMatchMaking), Process::None, Step::Idle, "Answer(InitRequired, 1018)"}});
}

// A wrong-room kick takes two events: Kicked notes the reason and asks to leave, and LeftRoom then
// decides, by the count of tries, whether to search again or to end.
TEST(RoomSessionRulesTest, WrongRoomKicksAreAbsorbedSixTimesThenEndMatchMaking) {
  const Input kicked = {.event = Event::Kicked, .kick = KickReasonEnum::WrongRoom};
  const Move leaves = {kicked, Process::MatchMaking, Step::Searching, "LeaveRoom"};
  // The new search begins again at 0, not at the width the last one had reached. KickEnds comes
  // first here, but after the answer when the process ends.
  const Move again = {In(Event::LeftRoom), Process::MatchMaking, Step::Searching,
                      "KickEnds(1), StopWaiting, JoinRandom(0)"};
  State state = At(Process::MatchMaking, Step::Searching);
  // The state is passed on from pass to pass, so the tries add up: after six passes the count is
  // at its limit and the process still runs.
  for (int i = 0; i < kMaxWrongRoomTries; ++i) state = Walk("kick", state, {leaves, again});
  EXPECT_EQ(state.wrong_room_tries, kMaxWrongRoomTries);
  // The seventh kick is taken like the others until LeftRoom, where the full count turns the new
  // search into answer 1013.
  const State ended = Walk("one kick too many", state,
                           {leaves,
                            {In(Event::LeftRoom), Process::None, Step::Idle,
                             "StopWaiting, Answer(Kick_LeftRoom_WrongRoom, 1013), KickEnds(1)"}});
  // The reason is cleared once handled; left in place, it would make a later LeftRoom look like
  // the end of a kick.
  EXPECT_EQ(ended.kick, KickReasonEnum::None);

  // A caller's start counts from none when it asks, and else goes on counting.
  Walk("counted on", ended,
       {{In(Event::StartMatchMaking), Process::MatchMaking, Step::Searching, "JoinRandom(0)"},
        leaves,
        {In(Event::LeftRoom), Process::None, Step::Idle,
         "StopWaiting, Answer(Kick_LeftRoom_WrongRoom, 1013), KickEnds(1)"}});
  // With reset_tries the count is 0 again and the first kick is absorbed. Without it, as in the
  // walk above, the old count of six still holds and the first kick ends the process.
  Walk("counted afresh", ended,
       {{{.event = Event::StartMatchMaking, .reset_tries = true},
         Process::MatchMaking,
         Step::Searching,
         "JoinRandom(0)"},
        leaves,
        again});
}

// Reasons other than WrongRoom are never tried again: the process ends as soon as the room is
// left. The number in KickEnds goes with the reason: 1 for WrongRoom, 3 for RebuildFailed, 4 for
// VersionTotalForceExpired.
TEST(RoomSessionRulesTest, OtherKicksEndTheProcessOrAloneTellTheOnlineState) {
  const Input kicked = {.event = Event::Kicked, .kick = KickReasonEnum::VersionTotalForceExpired};
  // The answer's result names the reason while the code stays 1013, the same as for too many wrong
  // rooms.
  Walk("a join", At(Process::JoiningMatch, Step::AwaitMatch),
       {{kicked, Process::JoiningMatch, Step::AwaitMatch, "LeaveRoom"},
        {In(Event::LeftRoom), Process::None, Step::Idle,
         "StopWaiting, Answer(VersionTotalForceExpired, 1013), KickEnds(4)"}});
  // No caller waits, so there is no Answer, and KickEndsAlone takes the place of KickEnds. The
  // reason is used up by the first LeftRoom; a second one asks for nothing.
  Walk("nothing running", kConnected,
       {{{.event = Event::Kicked, .kick = KickReasonEnum::RebuildFailed},
         Process::None,
         Step::Idle,
         "LeaveRoom"},
        {In(Event::LeftRoom), Process::None, Step::Idle, "KickEndsAlone(3)"},
        {In(Event::LeftRoom), Process::None, Step::Idle, ""}});  // Landed once.
  // A room made after a kick is not the room it was about.
  State pending = At(Process::MatchMaking, Step::Searching);
  pending.kick = KickReasonEnum::WrongRoom;
  // The last width of the search, so the failure that follows leads to CreateRoom and not to
  // another JoinRandom.
  pending.search_step = 8;
  // Calls Next directly, since only the kick matters here.
  EXPECT_EQ(Next(pending, In(Event::JoinRandomFailed)).state.kick, KickReasonEnum::None);
}

// The result inside AuthFailed decides: TokenExpired leads to a refresh, while Result::AuthFailed
// ends the start at once, as the table of failures shows.
TEST(RoomSessionRulesTest, AnExpiredTokenIsRefreshedOnceAndTheProcessStartsAgain) {
  const Input expired = {.event = Event::AuthFailed, .result = Result::TokenExpired};
  // Process and step stay while the token is fetched, so the session still knows what to start
  // again.
  const Move refresh = {expired, Process::Init, Step::Connecting, "RefreshToken"};
  // A refresh restarts the process from its first step, not from Connecting: the init request is
  // asked anew, under a new run.
  const State again = Walk(
      "refreshed", At(Process::Init, Step::Connecting),
      {refresh,
       {In(Event::TokenRefreshed), Process::Init, Step::AwaitInit,
        "StopWaiting, ShowLoading, AskInit"},
       {In(Event::InitAccepted), Process::Init, Step::AwaitStoreVersion, "CheckStoreVersion"}});
  EXPECT_EQ(again.run, 2);
  // A second expiry and a refused refresh end alike, with the code 1015 of any failed
  // authentication.
  const std::string expired_answer =
      "StopWaiting, HideLoading, Disconnect, Answer(TokenExpired, 1015)";
  // The restart keeps the note that a refresh was made, which is what stops an endless loop of
  // expiry and refresh.
  Walk("twice in one process", again, {{expired, Process::None, Step::Idle, expired_answer}});
  Walk("refused", At(Process::Init, Step::Connecting),
       {refresh, {In(Event::TokenRefused), Process::None, Step::Idle, expired_answer}});

  // Joining and match making start again as their callers started them.
  Walk("a join", At(Process::JoiningMatch, Step::AwaitMatch),
       {{expired, Process::JoiningMatch, Step::AwaitMatch, "RefreshToken"},
        {In(Event::TokenRefreshed), Process::JoiningMatch, Step::AwaitHints,
         "StopWaiting, CheckHints"}});
  // Whether a room must be left is judged afresh at the restart, from in_a_room of the
  // TokenRefreshed input.
  Walk("match making in a room", At(Process::MatchMaking, Step::Searching),
       {{expired, Process::MatchMaking, Step::Searching, "RefreshToken"},
        {{.event = Event::TokenRefreshed, .in_a_room = true},
         Process::MatchMaking,
         Step::Leaving,
         "StopWaiting, LeaveRoom"}});

  // A caller's new process may refresh again.
  State refreshed = kConnected;
  // As if an earlier process had used its refresh. StartJoinMatch has to clear the flag, or the
  // expiry in the second move would end the join.
  refreshed.token_refreshed = true;
  Walk("a new process", refreshed,
       {{In(Event::StartJoinMatch), Process::JoiningMatch, Step::AwaitHints, "CheckHints"},
        {expired, Process::JoiningMatch, Step::AwaitHints, "RefreshToken"}});
}

// The same events that fail a running process are handled without an answer when none runs: a lost
// connection leads to a rejoin, a forced update to StartUpdated.
TEST(RoomSessionRulesTest, WithNothingRunningTheSessionMendsItselfAndStartsWaitTheirTurn) {
  const State idle = Walk("a lost connection", kConnected,
                          {{{.event = Event::Disconnected, .lost = true},
                            Process::None,
                            Step::Idle,
                            "StopWaiting, WaitToRejoin"}});
  EXPECT_FALSE(idle.connected);
  EXPECT_EQ(idle.rejoin, Rejoin::Waiting);
  EXPECT_FALSE(idle.rejoin_in_front);  // A round in play goes on in front of it.
  // During the start this event ends it with 1012 instead.
  Walk("a forced update", kConnected,
       {{In(Event::ForceUpdate), Process::None, Step::Idle, "StartUpdated"}});

  // A disconnect that the game asked for ends nothing; the join goes on once connected.
  const State dropped =
      Walk("asked for", At(Process::JoiningMatch, Step::AwaitMatch),
           {{In(Event::Disconnected), Process::JoiningMatch, Step::AwaitMatch, ""},
            {In(Event::LeftRoom), Process::JoiningMatch, Step::AwaitMatch, ""}});
  // The flag follows the connection even though the process stays as it was; Connected below uses
  // it to see that this is a return.
  EXPECT_FALSE(dropped.connected);
  // Only the first Connected asks for the room. Repeating the event must not join twice.
  Walk("back", dropped,
       {{In(Event::Connected), Process::JoiningMatch, Step::AwaitMatch, "JoinTheRoom"},
        {In(Event::Connected), Process::JoiningMatch, Step::AwaitMatch, ""}});

  // One process at a time: a start while another runs changes nothing.
  for (const Event start : {Event::StartInit, Event::StartJoinMatch, Event::StartMatchMaking}) {
    // The second start gets no Answer either. Asking for match making while match making runs is
    // no exception.
    Walk("busy", At(Process::MatchMaking, Step::Searching),
         {{In(start), Process::MatchMaking, Step::Searching, ""}});
  }
}

// The rejoin has its own state beside process and step: None, Waiting, Starting, and None again.
// The second itself is not measured here; its end arrives as RejoinDue.
TEST(RoomSessionRulesTest, TheRejoinWaitsASecondThenStartsAndTellsAllWhoWaitForIt) {
  const Input lost = {.event = Event::Disconnected, .lost = true, .in_front = true};
  const Input asked_in_front = {.event = Event::RejoinAsked, .in_front = true};
  State state =
      Walk("in front", kConnected,
           {{lost, Process::None, Step::Idle, "StopWaiting, ShowRejoinPanel, WaitToRejoin"},
            {asked_in_front, Process::None, Step::Idle, ""},  // It shows already.
            {In(Event::RejoinDue), Process::None, Step::Idle, "StartRejoin"}});
  EXPECT_EQ(state.rejoin, Rejoin::Starting);
  // AnswerRejoin(1) tells of success, AnswerRejoin(0) of failure.
  state = Walk("answered", state,
               {{{.event = Event::RejoinAnswered, .result = Result::Success},
                 Process::None,
                 Step::Idle,
                 "AnswerRejoin(1)"}});
  EXPECT_EQ(state.rejoin, Rejoin::None);

  // Behind a process that runs, nothing of it is forgotten; asked in front later, it shows.
  state = Walk("behind a process", At(Process::MatchMaking, Step::Searching),
               {{In(Event::RejoinAsked), Process::MatchMaking, Step::Searching, "WaitToRejoin"},
                {In(Event::RejoinAsked), Process::MatchMaking, Step::Searching, ""},
                {asked_in_front, Process::MatchMaking, Step::Searching, "ShowRejoinPanel"}});
  // A later ask in front lifts the waiting rejoin to the front. It never starts a second wait, so
  // WaitToRejoin appears once.
  EXPECT_TRUE(state.rejoin_in_front);

  struct Case {
    bool in_front;
    Input input;
    std::string actions;
  };
  // A timeout in front asks only for the dialog, with no AnswerRejoin in this move, while behind
  // it is answered 0 at once. For a refusal in front the panel is hidden first, unless
  // start_shows_panel is set; behind there is no panel to hide.
  const Case endings[] = {
      {false, {.event = Event::RejoinAnswered, .result = Result::SocketTimeout}, "AnswerRejoin(0)"},
      {true,
       {.event = Event::RejoinAnswered, .result = Result::SocketTimeout},
       "RejoinDialog(SocketTimeout)"},
      // Whatever the player answers, the online mode is left: those waiting hear of it first.
      {true,
       {.event = Event::RejoinAnswered, .result = Result::UserIsBanned},
       "AnswerRejoin(0), RejoinDialog(UserIsBanned)"},
      {true, In(Event::RejoinRefused), "HideRejoinPanel, AnswerRejoin(0)"},
      {true, {.event = Event::RejoinRefused, .start_shows_panel = true}, "AnswerRejoin(0)"},
      {false, In(Event::RejoinRefused), "AnswerRejoin(0)"},
  };
  for (const Case& c : endings) {
    State starting = kConnected;
    // Set by hand to stand just after RejoinDue, where the answer or refusal is awaited.
    starting.rejoin = Rejoin::Starting;
    starting.rejoin_in_front = c.in_front;
    const State ended =
        Walk(c.actions, starting, {{c.input, Process::None, Step::Idle, c.actions}});
    // Holds for each ending, the timeout with its dialog included: a new rejoin can begin
    // afterwards. The text is added because Walk's trace no longer applies here.
    EXPECT_EQ(ended.rejoin, Rejoin::None) << c.actions;
  }
}

// A round start runs beside the process and never changes process or step; round_starting alone
// tells whether an answer is owed.
TEST(RoomSessionRulesTest, ARoundStartsInItsRoomAndEndsWithItsUpdateOrItsDeadline) {
  const Input in_its_room = {.event = Event::StartRound, .in_round_room = true};
  // ForgetRound comes first in each case, so nothing of an earlier start is left when the new one
  // is asked or answered. The second RoundOpened finds no start pending and does nothing.
  const State asked = Walk(
      "opened", kConnected,
      {{in_its_room, Process::None, Step::Idle, "ForgetRound, AskRound"},
       {In(Event::RoundOpened), Process::None, Step::Idle, "ForgetRound, AnswerRound(Success, )"},
       {In(Event::RoundOpened), Process::None, Step::Idle, ""}});
  EXPECT_FALSE(asked.round_starting);
  // Beside a process, and asked again: the last start is forgotten, and only the new one answers.
  Walk("late", At(Process::JoiningMatch, Step::AwaitMatch),
       {{in_its_room, Process::JoiningMatch, Step::AwaitMatch, "ForgetRound, AskRound"},
        {in_its_room, Process::JoiningMatch, Step::AwaitMatch, "ForgetRound, AskRound"},
        {In(Event::RoundLate), Process::JoiningMatch, Step::AwaitMatch,
         "ForgetRound, AnswerRound(SocketTimeout, 1014)"},
        {In(Event::RoundLate), Process::JoiningMatch, Step::AwaitMatch, ""}});
  // Without in_round_room the start is refused straight away and the server is not asked.
  Walk("another room", kConnected,
       {{In(Event::StartRound), Process::None, Step::Idle,
         "ForgetRound, AnswerRound(Error, 1003)"}});
  // Being offline is checked before the room: in_round_room is set, yet the answer is 2019 and not
  // 1003.
  Walk("offline", {},
       {{in_its_room, Process::None, Step::Idle, "ForgetRound, AnswerRound(InitRequired, 2019)"}});
}

}  // namespace
}  // namespace korvel::room_session
