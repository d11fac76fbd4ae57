/*
 * Plays whole sessions against the room service controller, with a test HTTP server and a fake
 * room client on the other side. A test edits init_, installs it as the reply with ServeInit,
 * starts the game and then begins a process such as a session start, a join or a round. Record()
 * is the callback that keeps the process's answer, Next() takes that answer, and NoAnswerYet()
 * shows that the process still waits. In between, the test sends room events, drops the connection
 * or lets time pass. Besides the results, the tests check the requests made, the loading panel and
 * the dialogs.
 */
#include "online/rooms/room_service_controller.h"

#include "core/chrome/loading_panel.h"
#include "core/profile/serializable_list.h"
#include "core/text/fa.h"
#include "online/log/online_log_class.h"
#include "online/room_session_test.h"
#include "online/round/online_level_manager_new.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The end of an error dialog's text. The code stands before the converted label in the string, so
// CodeLine("1014") is a line break, "1014" and then the label.
QString CodeLine(const QString& code) { return '\n' + code + Fa::faConvert("کد خطا:"); }

bool OnlineLoadingShown() { return LoadingPanel::OnlineInstance->Running(); }

std::vector<QString> RoomIds(const std::vector<CurRoomModel>& rooms) {
  std::vector<QString> ids;
  for (const CurRoomModel& room : rooms) ids.push_back(room.RoomId);
  return ids;
}

// Every line logged while it lives, passed on to the handler before it.
class LogRecorder {
 public:
  LogRecorder() {
    // Set before the handler is installed, because Record writes through it from the first message
    // on.
    lines_ = &lines;
    previous_ = qInstallMessageHandler(&LogRecorder::Record);
  }
  // The destructor's body runs before `lines` is destroyed, so the earlier handler is back while
  // the list still exists.
  ~LogRecorder() { qInstallMessageHandler(previous_); }

  QStringList lines;

 private:
  static void Record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    *lines_ += message;
    if (previous_) previous_(type, context, message);
  }

  // Static because a Qt message handler is a plain function pointer that carries no object. Only
  // one recorder can therefore be in use at a time.
  static inline QStringList* lines_ = nullptr;
  static inline QtMessageHandler previous_ = nullptr;
};

// The init reply lists no rooms here, so nothing is joined and copies are asked for neither
// through the room nor from the game server. The two passes differ only in the lobby the reply
// names.
TEST_F(RoomSessionTest, AStartWithoutRunningRoomsConnectsAsThePlayerAndAsksForNoCopies) {
  for (const RoomLobbyEnum lobby : {RoomLobbyEnum::SqlLobby, RoomLobbyEnum::Default}) {
    SCOPED_TRACE(static_cast<int>(lobby));
    init_.room_service.lobby_type = lobby;
    ServeInit();
    Start();
    QStringList logged;
    {
      // Lives only around the session's start, so the lines checked below are those written while
      // connecting. They are copied out before it goes.
      const LogRecorder recorder;
      EXPECT_EQ(StartSession(), (Answer{Result::Success, ""}));
      logged = recorder.lines;
    }

    const QString token = CurrentProfile().NewOnline.token;
    const QString device = Platform::Get().device->UniqueIdentifier();
    // An empty token would spoil the checks below: the sign-in comparison would prove little, and
    // every log line contains an empty string.
    ASSERT_FALSE(token.isEmpty());
    EXPECT_THAT(rooms->connects, ElementsAre("127.0.0.1:6001 5055"));
    EXPECT_EQ(rooms->auth_type, "custom");
    EXPECT_EQ(rooms->auth, (RoomClient::AuthParameters{{"token", token},
                                                       {"version", Runtime::Get().AppVersion()},
                                                       {"ostype", "0"},
                                                       {"appId", Settings::Get().ApplicationId},
                                                       {"storeId", "7"},
                                                       {"deviceId", device}}));
    EXPECT_EQ(rooms->lobby, lobby == RoomLobbyEnum::SqlLobby ? "myLobby" : "");
    EXPECT_EQ(rooms->lobby_kind, lobby == RoomLobbyEnum::SqlLobby ? RoomClient::LobbyKind::SqlFilter
                                                                  : RoomClient::LobbyKind::Default);
    EXPECT_EQ(rooms->disconnect_timeout_ms, 5000);
    // The whole map is compared, so a property too many fails as surely as one missing.
    EXPECT_EQ(rooms->properties, (std::map<QString, QJsonValue>{
                                     {"nickName", "Sara"},
                                     {"avatarId", 2},
                                     {"level", 3},
                                     {"version", Runtime::Get().AppVersion()},
                                     {"osType", "0"},
                                     {"applicationId", Settings::Get().ApplicationId},
                                     {"deviceId", device},
                                     {"storeId", "7"},
                                 }));
    EXPECT_THAT(rooms->joins, IsEmpty());
    EXPECT_THAT(rooms->raised, IsEmpty());
    EXPECT_THAT(server.Requests(GameRoute("rooms/info")), IsEmpty());
    EXPECT_TRUE(Controller().IsConnected());
    EXPECT_EQ(Online().Gem(), 20);
    EXPECT_FALSE(OnlineLoadingShown());
    // Signing in uses the token and the device's id, but neither may be written to the log.
    for (const QString& line : logged) {
      EXPECT_FALSE(line.contains(token)) << line.toStdString();
      EXPECT_FALSE(line.contains(device)) << line.toStdString();
    }
  }
}

// Of three running rooms the first is joined and the other two are asked for as copies.
// GetSocketRoomInfo chooses the way: event 43 through the joined room, or a request to the game
// server.
TEST_F(RoomSessionTest, AStartRejoinsARunningRoomAndCopiesTheOthersEitherWay) {
  for (const bool through_room : {false, true}) {
    SCOPED_TRACE(through_room ? "through the room" : "through the game server");
    init_.cur_rooms = {{.RoomId = "a"}, {.RoomId = "b"}, {.RoomId = "c"}};
    init_.GetSocketRoomInfo = through_room;
    ServeInit();
    server.RecordRequests();
    Start();
    // Only "b" comes back with data. "c" has none and is dropped, which is why the running rooms
    // end as "a" and "b".
    const RoomsBackups copies{
        .Rooms = {{.RoomId = "b", .Data = Room{.matches = {{.info = Match("b")}}}},
                  {.RoomId = "c"}}};
    if (!through_room) server.Answer(GameRoute("rooms/info"), {200, ToJson(copies).toStdString()});
    // The fake lets the player join only rooms named here; "b" and "c" are never joined, so they
    // need no entry.
    rooms->existing_rooms = {"a"};
    // Begun without waiting for the answer, because on the way through the room the test itself
    // must first reply to the request for copies.
    ASSERT_TRUE(Controller().Init(Record(), true));
    if (through_room) {
      WaitUntil([&] { return !rooms->raised.empty(); }, "the request for copies");
      ASSERT_EQ(rooms->raised[0].first, 43);
      const auto asked = FromJson<SerializableListModel<CurRoomModel>>(rooms->raised[0].second);
      ASSERT_TRUE(asked);
      EXPECT_THAT(RoomIds(asked->SerializableList), ElementsAre("b", "c"));
      rooms->Send(43, ToJson(copies));
    }
    EXPECT_EQ(Next(), (Answer{Result::Success, ""}));

    EXPECT_THAT(rooms->joins, ElementsAre("a"));
    EXPECT_THAT(RoomIds(Online().OnlineInfo.cur_rooms), ElementsAre("a", "b"));
    EXPECT_TRUE(Online().FindMatch("b"));
    EXPECT_EQ(Controller().LastRoom(), "a");
    const auto asked_server = server.Requests(GameRoute("rooms/info"));
    // Zero on the other way, so the two ways never both ask.
    ASSERT_EQ(asked_server.size(), through_room ? 0 : 1);
    if (!through_room) {
      // The server gets bare ids, whereas the request through the room carries a record for each
      // one.
      EXPECT_EQ(asked_server[0].Field("room_ids"), R"({"SerializableList":["b","c"]})");
    }
  }
}

// The room is missing from existing_rooms, so the join fails and the start with it. The report to
// the game server must carry what the local log still holds for that room: its two hints and its
// extra slot.
TEST_F(RoomSessionTest, AStartWhoseRoomIsGoneReportsItAndFails) {
  init_.cur_rooms = {{.RoomId = "gone"}};
  ServeInit();
  server.Answer(GameRoute("/rooms/failed"), {200, ""});
  Start();
  OnlineLogClass& log = CurrentProfile().Part<OnlineLogClass>();
  log.HintCache = {{.RoomId = "gone", .Count = 2}};
  log.SlotCache = {"gone"};

  EXPECT_EQ(StartSession(), (Answer{Result::Error, "1005"}));
  const auto reports = server.Requests(GameRoute("/rooms/failed"));
  ASSERT_EQ(reports.size(), 1);
  EXPECT_EQ(reports[0].Field("room_ids"), R"({"SerializableList":["gone"]})");
  EXPECT_EQ(reports[0].Field("hintCount"), "2");
  EXPECT_EQ(reports[0].Field("isExSlot"), "1");
  // The connection is looked at a little after the answer, to give the disconnect time to finish.
  Wait(0.5);
  EXPECT_FALSE(rooms->IsConnected());  // A failed start leaves the service.
  EXPECT_FALSE(OnlineLoadingShown());
}

// The first start joins "a". After that, a start or a join for the same room raises event 51
// instead of joining again, so `joins` keeps its single entry throughout.
TEST_F(RoomSessionTest, BeingInTheRoomAlreadyAsksForItsMatchAgain) {
  init_.cur_rooms = {{.RoomId = "a"}};
  ServeInit();
  Start();
  rooms->existing_rooms = {"a"};
  ASSERT_EQ(StartSession(), (Answer{Result::Success, ""}));
  rooms->SendMatch(Match("a"));
  Wait(0.2);
  ASSERT_TRUE(Online().FindMatch("a"));

  // A new start replaces the running matches; only the room can bring this one back, and the
  // start ends once it has, so that the match's page can play at once.
  ASSERT_TRUE(Controller().Init(Record(), true));
  WaitUntil([&] { return !rooms->RaisedCodes().empty(); }, "the match asked again");
  EXPECT_THAT(rooms->joins, ElementsAre("a"));
  EXPECT_THAT(rooms->RaisedCodes(), ElementsAre(51));
  EXPECT_FALSE(Online().FindMatch("a"));
  rooms->SendMatch(Match("elsewhere"));  // Another room's news ends nothing.
  Wait(0.5);
  EXPECT_TRUE(NoAnswerYet());
  EXPECT_TRUE(OnlineLoadingShown());
  rooms->SendMatch(Match("a"));
  EXPECT_EQ(Next(), (Answer{Result::Success, ""}));
  EXPECT_TRUE(Online().FindMatch("a"));
  EXPECT_FALSE(OnlineLoadingShown());

  // A join of the room the player is in goes the same way as the start did: one more 51, and the
  // room's update as its end.
  ASSERT_TRUE(Controller().JoinMatch({}, "a", Record()));
  Wait(0.2);
  EXPECT_THAT(rooms->RaisedCodes(), ElementsAre(51, 51));
  rooms->SendMatch(Match("a"));
  EXPECT_EQ(Next(), (Answer{Result::Success, ""}));
  EXPECT_THAT(rooms->joins, ElementsAre("a"));
}

// Each refusal is used up by one connection attempt. "401" alone is refused once, the token is
// refreshed and the second attempt succeeds: one refresh, two connects. With two of them the
// second refusal is final. "5" and any other text, such as "banned", end the start at the first
// attempt without a refresh.
TEST_F(RoomSessionTest, ARefusedAuthenticationEndsTheStartWithItsOwnResult) {
  const struct {
    std::deque<QString> refusals;
    Answer answer;
    size_t refreshes;
    size_t connects;
  } cases[] = {
      {{"401"}, {Result::Success, ""}, 1, 2},
      {{"401", "401"}, {Result::TokenExpired, "1015"}, 1, 2},  // One refresh, never a loop.
      {{"5"}, {Result::VersionTotalForceExpired, "1015"}, 0, 1},
      {{"banned"}, {Result::AuthFailed, "1015"}, 0, 1},
  };
  const std::string refresh = "/users/app/v2/accounts/token/refresh";
  for (const auto& [refusals, answer, refreshes, connects] : cases) {
    SCOPED_TRACE(refusals.back().toStdString() + " x" + std::to_string(refusals.size()));
    ServeInit();
    Start();
    server.RecordRequests();
    rooms->auth_refusals = refusals;
    EXPECT_EQ(StartSession(), answer);
    EXPECT_EQ(server.Requests(refresh).size(), refreshes);
    EXPECT_EQ(rooms->connects.size(), connects);
    // Equal to the connects because the attempt after a refresh begins again with the init request
    // and does not merely connect once more.
    EXPECT_EQ(InitRequests(), connects);
    EXPECT_FALSE(Controller().Busy());
  }
}

// Each case shows one failure, taps its button and compares what the caller hears. An empty
// `answers` means that the button leaves the callback uncalled, as for a ban or maintenance;
// `links` is how many links the tap opens.
TEST_F(RoomSessionTest, EachFailureHasItsDialogAndItsWayOut) {
  const QString error = Text(Texts::AnErrorOccurred);
  const struct {
    Result result;
    QString code;
    QString server_text;  // The maintenance or expiry text of the init reply.
    QString text;         // None for the no-connection sheet, which has words of its own.
    QString button;
    // Pairs of retry and exit_to_menu, in the order the callback gets them: {true, true} asks for
    // both, {false, false} for neither.
    std::vector<std::pair<bool, bool>> answers;
    size_t links;
  } cases[] = {
      {Result::SocketTimeout,
       "1014",
       "",
       Text(Texts::Online_SocketTimeout) + CodeLine("1014"),
       "OnOkClick",
       {{true, true}},
       0},
      {Result::HttpTimeout, "", "", {}, "OnCancelClick", {{false, true}}, 0},
      {Result::Error, "1007", "", error + CodeLine("1007"), "OnCancelClick", {{false, false}}, 0},
      {Result::UserIsBanned,
       "1010",
       "",
       Text(Texts::CallSupport) + CodeLine("1010"),
       "OnOkClick",
       {},
       0},
      {Result::DowningTime,
       "1011",
       "repairs",
       Fa::FaConvertWithLine("repairs"),
       "OnOkClick",
       {},
       0},
      {Result::VersionTotalForceExpired,
       "1009",
       "too old",
       Fa::FaConvertWithLine("too old"),
       "OnOkClick",
       {},
       1},
      // No text came with it: the dialog still says something.
      {Result::VersionTotalForceExpired,
       "1015",
       "",
       error + CodeLine("1015"),
       "OnCancelClick",
       {},
       0},
  };
  Start();
  for (const auto& [result, code, server_text, text, button, expected, links] : cases) {
    SCOPED_TRACE(code.toStdString() + " " + std::to_string(static_cast<int>(result)));
    // The same text is given for both kinds of refusal, so a case need not say which one its
    // result reads.
    Controller().SetRefusalTexts(server_text, server_text);
    // The list of opened links grows over the cases, so only the difference counts.
    const size_t links_before = Desktop::OpenedLinks().size();
    std::vector<std::pair<bool, bool>> got;
    EXPECT_TRUE(Controller().CheckShowErrorMessage(
        result,
        [&](bool retry, bool exit_to_menu) {
          got.push_back({retry, exit_to_menu});
        },
        {}, code));
    WaitForMenu("MessageMenu");
    // A null text, which only the no-connection case has, skips the comparison; an empty one would
    // still be compared.
    if (!text.isNull()) EXPECT_EQ(DialogText(), text);
    Tap(button);
    Wait(0.5);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(Desktop::OpenedLinks().size() - links_before, links);
  }
}

// The same drop has two outcomes. While a join waits, the join answers SocketTimeout and the
// controller starts nothing; when idle, it rejoins with a second init request.
TEST_F(RoomSessionTest, ADisconnectEndsTheProcessThatRunsOrElseRejoins) {
  ServeInit();
  Start();
  rooms->existing_rooms = {"a"};
  ASSERT_EQ(StartSession(), (Answer{Result::Success, ""}));

  ASSERT_TRUE(Controller().JoinMatch({}, "a", Record()));
  rooms->Drop();
  EXPECT_EQ(Next(), (Answer{Result::SocketTimeout, "1014"}));
  // Long enough for an unwanted rejoin to show itself as another init request.
  Wait(2);
  EXPECT_EQ(InitRequests(), 1);  // The process's caller decides what comes next.

  // With nothing running, the session comes back by itself, in front of the player.
  rooms->Drop();
  Wait(0.1);
  EXPECT_TRUE(Controller().Rejoining());
  EXPECT_TRUE(OnlineLoadingShown());
  WaitUntil([&] { return !Controller().Rejoining(); }, "the rejoin");
  EXPECT_EQ(InitRequests(), 2);
  EXPECT_TRUE(Controller().IsConnected());
  EXPECT_FALSE(OnlineLoadingShown());
  EXPECT_EQ(DialogText(), "");
}

// A rejoin in the background fails quietly, unless a caller comes to wait for it in front of the
// player: then the player sees the failure and chooses.
TEST_F(RoomSessionTest, AFailedRejoinSpeaksOnlyWhenThePlayerWaitsForIt) {
  // Both passes make the rejoin fail with a server error on init; they differ only in whether a
  // second caller asks for it in front of the player.
  for (const bool taken_over : {false, true}) {
    SCOPED_TRACE(taken_over ? "taken over" : "in the background");
    ServeInit();
    Start();
    server.RecordRequests();
    ASSERT_EQ(StartSession(), (Answer{Result::Success, ""}));
    OnlineLevelManagerNew::Instance->Running = true;
    // The good init reply was needed for the first start. It is removed so that the rejoin meets
    // the 500 instead.
    server.ClearFaults();
    server.Answer(GameRoute("init"), {500, "{}"});
    std::vector<bool> rejoined;
    // The second argument decides whether the loading panel is shown. The later call with true
    // raises it over the rejoin that is already under way.
    ASSERT_TRUE(Controller().Rejoin([&](bool ok) { rejoined.push_back(ok); }, false));
    rooms->Drop();  // Already rejoining: it waits for that one.
    Wait(0.1);
    EXPECT_FALSE(OnlineLoadingShown());
    if (taken_over) {
      ASSERT_TRUE(Controller().Rejoin([&](bool ok) { rejoined.push_back(ok); }, true));
      EXPECT_TRUE(OnlineLoadingShown());
    }
    WaitUntil([&] { return !Controller().Rejoining(); }, "the rejoin");
    Wait(0.5);
    EXPECT_FALSE(OnlineLoadingShown());
    if (taken_over) {
      // Once the failure is shown, the callers are kept waiting until the player closes the
      // dialog. Then both hear false, the quiet one included.
      EXPECT_THAT(rejoined, IsEmpty());
      EXPECT_EQ(DialogText(), Text(Texts::AnErrorOccurred) + CodeLine("1001"));
      Tap("OnCancelClick");
      Wait(0.5);
      EXPECT_THAT(rejoined, ElementsAre(false, false));
    } else {
      EXPECT_THAT(rejoined, ElementsAre(false));
      EXPECT_EQ(DialogText(), "");
    }
    // One for the start and one for the rejoin: the drop and the second caller joined the rejoin
    // in progress and did not begin their own.
    EXPECT_EQ(InitRequests(), 2);
  }
}

TEST_F(RoomSessionTest, AJoinEndsOnlyWithTheUpdateOfItsOwnRoom) {
  ServeInit();
  Start();
  rooms->existing_rooms = {"a"};
  ASSERT_EQ(StartSession(), (Answer{Result::Success, ""}));
  ASSERT_TRUE(Controller().JoinMatch({}, "a", Record()));
  Wait(0.2);
  // Being in the room does not end the join. It waits for the match update, and for one that names
  // this room.
  EXPECT_TRUE(Controller().InRoom("a"));
  rooms->SendMatch(Match("elsewhere"));
  Wait(0.5);
  EXPECT_TRUE(NoAnswerYet());
  rooms->SendMatch(Match("a"));
  EXPECT_EQ(Next(), (Answer{Result::Success, ""}));
  EXPECT_TRUE(Online().FindMatch("a"));  // Applied before the caller hears of it.
}

// The join's first update, the copies asked through the room, the match asked again by a start in
// its room and a round's start each have ten seconds, on the game's clock.
TEST_F(RoomSessionTest, TheRoomHasTenSecondsToAnswer) {
  // Each of these four brings the controller to a point where it waits for the room, with every
  // earlier answer already taken by Next(). The next answer can then only be the timeout.
  const auto join = [&] {
    ASSERT_EQ(StartSession(), (Answer{Result::Success, ""}));
    ASSERT_TRUE(Controller().JoinMatch({}, "a", Record()));
  };
  // Room "a" is joined and a copy of "b" is asked for through it, a request that the test leaves
  // unanswered.
  const auto copies = [&] {
    init_.cur_rooms = {{.RoomId = "a"}, {.RoomId = "b"}};
    init_.GetSocketRoomInfo = true;
    ServeInit();
    ASSERT_TRUE(Controller().Init(Record(), true));
  };
  const auto asked_again = [&] {
    init_.cur_rooms = {{.RoomId = "a"}};
    ServeInit();
    ASSERT_EQ(StartSession(), (Answer{Result::Success, ""}));  // Joins the room.
    ASSERT_TRUE(Controller().Init(Record(), true));
  };
  // A round needs a running match, so the join is first completed with the room's update. Only the
  // start of the round, event 41, is left open.
  const auto round = [&] {
    ASSERT_EQ(StartSession(), (Answer{Result::Success, ""}));
    ASSERT_TRUE(Controller().JoinMatch({}, "a", Record()));
    Wait(0.2);
    rooms->SendMatch(Match("a"));
    ASSERT_EQ(Next(), (Answer{Result::Success, ""}));
    Controller().StartRound("a", Record());
    Wait(0.1);
    EXPECT_EQ(rooms->RaisedCodes().back(), 41);
  };
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"join", join}, {"copies", copies}, {"asked again", asked_again}, {"round", round}};
  // Two of the cases change init_, so each one begins from this untouched copy.
  const OnlineInitModel plain = init_;
  for (const auto& [name, begin] : cases) {
    SCOPED_TRACE(name);
    init_ = plain;
    ServeInit();
    Start();
    rooms->existing_rooms = {"a"};
    begin();
    // Brackets the limit: nothing after 9.5 seconds, the timeout by 10.5. The margins take up the
    // short steps before the waiting begins.
    Wait(9.5);
    EXPECT_TRUE(NoAnswerYet());
    Wait(1);
    EXPECT_EQ(Next(), (Answer{Result::SocketTimeout, "1014"}));
  }

  // In time, the round's start is answered by its room's update.
  Controller().StartRound("a", Record());
  Wait(5);
  rooms->SendMatch(Match("a"));
  EXPECT_EQ(Next(), (Answer{Result::Success, ""}));
  // Takes the clock past the ten seconds counted from the round's start, to show that the answered
  // wait does not time out afterwards.
  Wait(10);
  EXPECT_TRUE(NoAnswerYet());
}

// Event 50 ends a running process with ForceUpdate, and the caller decides what follows. With
// nothing running, the same event makes the controller start the session anew.
TEST_F(RoomSessionTest, AForcedUpdateEndsTheProcessOrStartsAgain) {
  ServeInit();
  Start();
  ASSERT_EQ(StartSession(/*show_loading=*/false), (Answer{Result::Success, ""}));
  StartMatchMaking();
  Wait(1);
  ASSERT_EQ(rooms->created.size(), 1);
  rooms->Send(50);
  EXPECT_EQ(Next(), (Answer{Result::ForceUpdate, "1012"}));

  // Init requests are counted from here on, so the first start is not among them: one for the new
  // start, then two more for the failed start and its repeat.
  server.RecordRequests();
  rooms->Send(50);
  Wait(0.1);
  EXPECT_TRUE(Controller().StartShowsLoading());  // In front of the player.
  WaitUntil([&] { return !Controller().Busy(); }, "the new start");
  EXPECT_EQ(InitRequests(), 1);
  EXPECT_FALSE(OnlineLoadingShown());
  EXPECT_EQ(DialogText(), "");

  // A failed start after a forced update shows its dialog; OK starts again.
  server.ClearFaults();
  // The final argument limits the failure to one request, so the start after OK gets the good
  // reply below it.
  server.Answer(GameRoute("init"), {500, "{}"}, 1);
  server.Answer(GameRoute("init"), {200, ToJson(init_).toStdString()});
  rooms->Send(50);
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), Text(Texts::AnErrorOccurred) + CodeLine("1001"));
  Tap("OnOkClick");
  WaitUntil([&] { return !Controller().Busy() && InitRequests() == 3; }, "the start again");
  Wait(0.5);
  EXPECT_TRUE(Controller().IsConnected());
}

TEST_F(RoomSessionTest, AProcessRefusedBecauseAnotherRunsSaysSoAndARefusedRejoinEnds) {
  ServeInit();
  Start();
  ASSERT_EQ(StartSession(), (Answer{Result::Success, ""}));
  StartMatchMaking();
  Wait(1);
  // Takes arguments of any kind, so it fits each callback below. A refused process must report
  // through its return value alone, and any call here fails the test.
  const auto ignored = [&](auto...) { ADD_FAILURE() << "A refused process answered"; };
  EXPECT_FALSE(Controller().Init(ignored, true));
  EXPECT_FALSE(Controller().JoinMatch({}, "a", ignored));
  EXPECT_FALSE(Controller().StartMatchMaking({}, {}, ignored, true));
  EXPECT_FALSE(Controller().CheckShowErrorMessage(Result::InitRequired, {}, ignored, "1018"));
  // The refused start and matchmaking asked for the loading panel, and it must not stay up for
  // something that never began.
  EXPECT_FALSE(OnlineLoadingShown());

  std::vector<bool> rejoined;
  // Unlike the calls above, a rejoin is accepted while matchmaking runs. It cannot get through,
  // though, so it ends with false and takes its loading panel down.
  EXPECT_TRUE(Controller().Rejoin([&](bool ok) { rejoined.push_back(ok); }, true));
  EXPECT_TRUE(OnlineLoadingShown());
  Wait(1.5);
  EXPECT_THAT(rejoined, ElementsAre(false));
  EXPECT_FALSE(Controller().Rejoining());
  EXPECT_FALSE(OnlineLoadingShown());
  // The matchmaking outlives all these attempts, still running and still without an answer.
  EXPECT_EQ(Controller().CurrentProcess(), room_session::Process::MatchMaking);
  EXPECT_TRUE(NoAnswerYet());
}

}  // namespace
}  // namespace korvel
