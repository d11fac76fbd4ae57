/*
 * Checks the traffic between the game and its room client in both directions, without a real
 * service. RoomEventsTest starts the game on the fake client, so a test plays the service by
 * calling the client's callbacks or Deliver, and reads what the game sent from the records the
 * fake keeps. Incoming news passes through RoomEventListener, whose subscribers here write one
 * short line for each event, so order and content are compared together. Outgoing events, the
 * player's room properties and the leave-then-disconnect sequence are checked on the fake itself.
 * A second fixture takes the client away and calls some of the same entry points.
 */
#include "online/online_test.h"
#include "online/rooms/room_disconnector.h"
#include "online/rooms/room_event_sender.h"
#include "online/rooms/room_profile.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Cause = RoomClient::DisconnectCause;

// The game is already running when a test body begins, and nothing is noted until Listen is
// called, so events of the start never appear in heard_.
class RoomEventsTest : public OnlineTest {
 protected:
  RoomEventsTest() { StartOnline(); }

  static RoomEventListener& Listener() { return *RoomEventListener::Instance; }

  // Notes each event of the listener by name.
  void Listen() {
    RoomEventListener& listener = Listener();
    listener.OnUpdateCurrentMatch.Add(&probe_, [this](const EventData<MatchInfo>& update) {
      heard_ << "update " + update.Data.room_id;
    });
    listener.Init_OnRoomsInfoRecive.Add(&probe_, [this](const RoomsBackups& backups) {
      heard_ << "rooms " + QString::number(backups.Rooms.size());
    });
    listener.OnReceiveMessage.Add(
        &probe_, [this](const auto& line) { heard_ << "chat " + line.Data.message; });
    // The reason is written as its number, so a delivered "4" can be compared directly as "kick
    // 4".
    listener.OnKick.Add(&probe_, [this](KickReasonEnum reason) {
      heard_ << "kick " + QString::number(static_cast<int>(reason));
    });
    listener.OnForceUpdate.Add(&probe_, [this] { heard_ << "force update"; });
    listener.OnFailedSurrender.Add(&probe_, [this] { heard_ << "surrender refused"; });
    listener.OnConnectedToMaster.Add(&probe_, [this] { heard_ << "connected"; });
    listener.OnJoinedRoom.Add(&probe_, [this](const QString& room) { heard_ << "joined " + room; });
    listener.OnJoinRoomFailed.Add(&probe_, [this](int code, const QString& message) {
      heard_ << "join failed " + QString::number(code) + " " + message;
    });
    // The message is left out here and for a failed creation; only the code reaches the expected
    // line.
    listener.OnJoinRandomFailed.Add(&probe_, [this](int code, const QString&) {
      heard_ << "no room " + QString::number(code);
    });
    listener.OnCreateRoomFailed.Add(&probe_, [this](int code, const QString&) {
      heard_ << "create failed " + QString::number(code);
    });
    listener.OnLeftRoom.Add(&probe_, [this] { heard_ << "left"; });
    listener.OnAuthenticationFailed.Add(
        &probe_, [this](const QString& text) { heard_ << "refused " + text; });
    listener.OnDisconnected.Add(&probe_, [this](Cause cause) {
      heard_ << "disconnected " + QString::number(static_cast<int>(cause));
    });
  }

  // The receiver under which Listen registers each of its handlers.
  QObject probe_;
  QStringList heard_;
};

TEST_F(RoomEventsTest, TheListenerTakesTheClientsCallbacksOnceAndPassesEachOn) {
  // Checked before any callback is called: the start must have handed its callbacks to the client
  // exactly once.
  EXPECT_EQ(rooms->callback_sets, 1);
  Listen();
  // Calling a member here is what the client does when the service reports something, so each call
  // should add one line to heard_.
  const RoomClient::Callbacks& call = rooms->callbacks;
  call.connected_to_master();
  call.joined_room("r1");
  call.join_room_failed(RoomClient::kGameDoesNotExist, "gone");
  call.join_random_failed(RoomClient::kNoMatchFound, "");
  call.create_room_failed(32762, "");
  call.left_room();
  call.authentication_failed("401");
  call.disconnected(Cause::ServerTimeout);
  EXPECT_THAT(heard_,
              ElementsAre("connected", "joined r1", "join failed 32758 gone", "no room 32760",
                          "create failed 32762", "left", "refused 401", "disconnected 2"));
}

// Nine deliveries give seven lines. Code 41, which the game itself raises, and the unknown 99
// leave none, although "{}" is well-formed JSON.
TEST_F(RoomEventsTest, EachEventThatReadsAsItsRecordIsPublished) {
  Listen();
  rooms->Deliver(22, R"({"EventCode":22,"Data":{"room_id":"r1","players":[{"state":1}]}})");
  rooms->Deliver(43, R"({"Rooms":[{"RoomId":"a"},{"RoomId":"b"}]})");
  rooms->Deliver(44, R"({"Data":{"room_id":"r1","message":"سلام"}})");
  rooms->Deliver(49, "4");
  // A kick's payload is a bare number, and spaces around it are accepted: " 1 " is heard as "kick
  // 1".
  rooms->Deliver(49, " 1 ");
  rooms->Deliver(50, "");
  rooms->Deliver(52, "");
  rooms->Deliver(41, "");  // The game's own, coming back.
  rooms->Deliver(99, "{}");
  EXPECT_THAT(heard_, ElementsAre("update r1", "rooms 2", "chat سلام", "kick 4", "kick 1",
                                  "force update", "surrender refused"));
}

// The payloads fail at different depths: no JSON at all, the wrong type at the top, or one wrong
// field inside a well-formed record. None may be published in part.
TEST_F(RoomEventsTest, APayloadThatDoesNotReadAsItsRecordIsDropped) {
  Listen();
  // The cut case starts from a text that would read well, so only the missing half can be the
  // cause of its refusal.
  const QString valid_update =
      ToJson(EventData<MatchInfo>(Running("r1"), room_event::kMatchUpdate));
  const std::pair<int, QString> broken[] = {
      {22, ""},
      {22, "not json"},
      {22, valid_update.left(valid_update.size() / 2)},  // Cut.
      {22, "[]"},
      {22, "null"},
      {22, R"({"Data":"r1"})"},
      {22, R"({"Data":{"room_id":5}})"},
      {22, R"({"Data":{"players":[{"state":"CanPlay"}]}})"},
      {22, R"({"Data":{"rounds_logs":{"0":1}}})"},
      {43, "{"},
      {43, R"({"Rooms":{"RoomId":"a"}})"},
      {44, R"({"Data":{"message":["سلام"]}})"},
      {44, "7"},
      {49, ""},
      {49, "x"},
      {49, "4.5"},
      {49, R"({"reason":4})"},
  };
  for (const auto& [code, content] : broken) rooms->Deliver(code, content);
  EXPECT_THAT(heard_, IsEmpty());
  // Silence towards subscribers is not enough: the manager must not have taken up a match from a
  // broken update either.
  EXPECT_THAT(Online().CurrentMatches, IsEmpty());
}

// The first four calls carry a JSON payload and the last three an empty one. The fake keeps them
// in call order, which the indexes below rely on.
TEST_F(RoomEventsTest, TheSenderRaisesEachEventWithItsPayload) {
  RoundResultLog round{.round_id = 1, .state = "inLvl_12"};
  round.words = {{.word = "سگ", .time = 1700000000}};
  OnlineManager::SendMatchRoundResult("r1", round);
  EventData<QString> surrender({}, room_event::kSurrender);
  surrender.RoomId = "r1";
  RoomEventSender::SendSurrender(surrender);
  EventData<MatchInfo::MessageClass> line({.message = "سلام", .sender_id = kMe}, room_event::kChat);
  line.RoomId = "r1";
  RoomEventSender::SendChatMessage(line);
  RoomEventSender::RoomInfoRequest({{{.RoomId = "r2"}}});
  RoomEventSender::SendStartRound();
  RoomEventSender::SendHint();
  RoomEventSender::SendMatchInfoRequest();

  // Stops the test on a wrong count, because the checks below index into the list.
  ASSERT_EQ(rooms->raised.size(), 7U);
  std::vector<int> codes;
  for (const auto& raised : rooms->raised) codes.push_back(raised.code);
  EXPECT_THAT(codes, ElementsAre(42, 45, 44, 43, 41, 46, 51));

  const auto sent_round = FromJson<EventData<RoundResultLog>>(rooms->raised[0].content);
  ASSERT_TRUE(sent_round);
  EXPECT_EQ(sent_round->RoomId, "r1");
  EXPECT_EQ(sent_round->EventCode, 42);
  EXPECT_EQ(sent_round->EventId, "");
  // Comparing both records as JSON covers each field that is written, including the word list.
  EXPECT_EQ(ToJson(sent_round->Data), ToJson(round));
  // Looked for in the raw text, which proves that the state is written, and as a number, even when
  // it is None.
  EXPECT_TRUE(rooms->raised[0].content.contains(R"("EventState":0)"));
  EXPECT_EQ(rooms->raised[1].content,
            R"({"EventCode":45,"EventId":"","RoomId":"r1","Data":"","EventState":0})");
  EXPECT_EQ(FromJson<EventData<MatchInfo::MessageClass>>(rooms->raised[2].content)->Data.message,
            "سلام");
  // Only RoomId was set, yet the nested event info is written out in full with its empty values.
  EXPECT_EQ(rooms->raised[3].content,
            R"({"SerializableList":[{"RoomId":"r2","EventInfo":{"title":"","description":"",)"
            R"("room_config":{"match_config":{"rounds_config":[]}}}}]})");
  for (size_t bare = 4; bare < 7; ++bare) EXPECT_EQ(rooms->raised[bare].content, "");
}

// The properties are filled by an explicit publish first; afterwards a change of nickname or
// avatar must reach the client without another call to PublishRoomProfile.
TEST_F(RoomEventsTest, TheRoomProfileNamesThePlayerToTheRoomsServerSide) {
  OnlineProfile& profile = Online().OnlineInfo.online_profile;
  profile.nickname = "سارا";
  profile.pic_id = 4;
  profile.Level = SafeInt(7);
  PublishRoomProfile();
  EXPECT_EQ(rooms->properties.at("nickName").toString(), "سارا");
  EXPECT_EQ(rooms->properties.at("avatarId").toInt(), 4);
  EXPECT_EQ(rooms->properties.at("level").toInt(), 7);

  Online().OnUpdatePlayerNickName.Raise("نیما");
  Online().OnUpdatePlayerAvatar.Raise(9);
  EXPECT_EQ(rooms->properties.at("nickName").toString(), "نیما");
  EXPECT_EQ(rooms->properties.at("avatarId").toInt(), 9);
  EXPECT_EQ(profile.max_change_nick, -1);
}

// Each step waits for the client's report: leave, then disconnect once the leaving is reported,
// then answer once the disconnect is. Without a connection the answer comes inside Start.
TEST_F(RoomEventsTest, TheDisconnectorLeavesTheRoomThenDisconnectsAndAnswersOnce) {
  int done = 0;
  RoomDisconnector::Start([&] { ++done; });
  EXPECT_EQ(done, 1);  // Not connected.
  EXPECT_EQ(rooms->disconnects, 0);

  rooms->connected = true;
  rooms->room = "r1";
  RoomDisconnector::Start([&] { ++done; });
  EXPECT_THAT(rooms->leaves, ElementsAre(true));
  EXPECT_EQ(rooms->disconnects, 0);
  rooms->ReportLeft();
  EXPECT_EQ(rooms->disconnects, 1);
  // Still 1, from the first Start: the second has asked to disconnect but waits for the report.
  EXPECT_EQ(done, 1);
  rooms->ReportDisconnected();
  EXPECT_EQ(done, 2);
  rooms->connected = true;
  rooms->ReportDisconnected();  // Someone else's: this one has gone.
  EXPECT_EQ(done, 2);

  rooms->connected = true;
  // Clearing goes through a disconnect too, and the flag stays up until the client reports it.
  Online().Clear();
  EXPECT_TRUE(Online().Clearing);
  EXPECT_EQ(rooms->disconnects, 2);  // Outside a room it disconnects at once.
  rooms->ReportDisconnected();
  EXPECT_FALSE(Online().Clearing);
}

class WithoutRoomClientTest : public OnlineTest {
 protected:
  WithoutRoomClientTest() {
    // Replaces the base fixture's hook before StartOnline runs it, so no fake is created and
    // `rooms` stays null in these tests.
    before_scene = [](Platform& platform, standin::StandIn*) { platform.rooms.reset(); };
    StartOnline();
  }
};

// With no client there is no disconnect to wait for, so Clear finishes before it returns.
TEST_F(WithoutRoomClientTest, NothingIsSentAndClearingEndsAtOnce) {
  RoomEventSender::SendHint();
  OnlineManager::SendMatchRoundResult("r1", {});
  PublishRoomProfile();
  Online().Clear();
  EXPECT_FALSE(Online().Clearing);
  // Handed straight to the listener, since no client can deliver it. A match update is still
  // applied to the running matches.
  RoomEventListener::Instance->Receive(22, ToJson(EventData<MatchInfo>(Running("r1"), 22)));
  EXPECT_THAT(RunningRooms(), ElementsAre("r1"));
}

}  // namespace
}  // namespace korvel
