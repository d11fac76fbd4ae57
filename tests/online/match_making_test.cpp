/*
 * Runs match making against a test room client and checks its searches, the room it makes and the
 * answer it ends with. A run searches with windows that widen step by step, joins a room it finds
 * or makes its own, and waits there for a started match. A kick restarts or ends it, and a lost
 * connection or a refused room ends it with an error. The session has to be started first, which
 * Connected does.
 */
#include "online/room_session_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The level windows of one search, in the order it tries them.
QStringList Windows(const QString& filter) {
  QStringList windows;
  // The cut is at " AND C0 = " and not at " AND ", because a window such as "C2 BETWEEN -2 AND 8"
  // holds an " AND " of its own.
  for (const QString& clause : filter.split(';')) windows += clause.section(" AND C0 = ", 0, 0);
  return windows;
}

class MatchMakingTest : public RoomSessionTest {
 protected:
  // The level goes into the init reply before the reply is served, since the search takes the
  // player's level from there.
  void Connected(int level = 3) {
    init_.online_profile.level = level;
    ServeInit();
    Start();
    ASSERT_EQ(StartSession(), (Answer{Result::Success, ""}));
  }
  // Match making that finds nothing waits in a room of its own.
  void WaitInOwnRoom(size_t rooms_made) {
    WaitUntil([&] { return rooms->created.size() == rooms_made && rooms->CurrentRoom(); },
              "a room of its own");
  }
};

// Five searches walk the steps in pairs, 0 and 1 up to 8 and 9, with the exact level put before
// the first pair. The last window of level 3 starts at 3 - 5 * 10 = -47.
TEST_F(MatchMakingTest, FiveFailedSearchesWidenTheWindowAndThenMakeOneRoom) {
  const struct {
    int level;
    std::vector<QStringList> windows;
  } cases[] = {
      {3,
       {{"C2 = 3", "C2 BETWEEN -2 AND 8", "C2 BETWEEN -7 AND 10"},
        {"C2 BETWEEN -12 AND 10", "C2 BETWEEN -17 AND 10"},
        {"C2 BETWEEN -22 AND 10", "C2 BETWEEN -27 AND 10"},
        {"C2 BETWEEN -32 AND 10", "C2 BETWEEN -37 AND 10"},
        {"C2 BETWEEN -42 AND 10", "C2 BETWEEN -47 AND 10"}}},
      {12,
       {{"C2 = 12", "C2 BETWEEN 10 AND 17", "C2 BETWEEN 10 AND 22"},
        {"C2 BETWEEN 10 AND 27", "C2 BETWEEN 10 AND 32"},
        {"C2 BETWEEN 10 AND 37", "C2 BETWEEN 10 AND 42"},
        {"C2 BETWEEN 10 AND 47", "C2 BETWEEN 10 AND 52"},
        {"C2 BETWEEN 10 AND 57", "C2 BETWEEN 10 AND 62"}}},
  };
  for (const auto& [level, windows] : cases) {
    SCOPED_TRACE(level);
    init_.lo = {"o'neil"};
    init_.room_service.plugin_name = "duel";
    Connected(level);
    // A quote inside a value stays inside its literal.
    Online().CurrentMatches = {Match("r'1")};
    StartMatchMaking({.query = "C3 = '{0}'", .parameters = {"C3"}, .room_ttl = 30000});
    WaitInOwnRoom(1);
    // Gives a sixth search or a second room time to show up before they are counted.
    Wait(1);

    ASSERT_EQ(rooms->searches.size(), windows.size());
    for (size_t i = 0; i < windows.size(); ++i) {
      EXPECT_EQ(Windows(rooms->searches[i]), windows[i]) << "search " << i;
    }
    const QString chain = "C0 = 'cup' AND C5 = 1 AND C1 NOT IN ('r''1') AND C3 = '" +
                          Settings::Get().ApplicationId + "' AND C4 NOT IN ('o''neil')";
    for (const QString& clause : rooms->searches.front().split(';')) {
      EXPECT_TRUE(clause.endsWith(" AND " + chain)) << clause.toStdString();
    }
    ASSERT_EQ(rooms->created.size(), 1);
    const RoomClient::RoomOptions& room = rooms->created.front();
    EXPECT_EQ(room.plugin, "duel");
    // The whole map is compared, so an extra property fails too. C4 carries the player's own id,
    // the value that another player's C4 NOT IN clause is matched against.
    EXPECT_EQ(room.properties, (std::map<QString, QJsonValue>{
                                   {"C0", "cup"},
                                   {"C1", "NA"},
                                   {"C2", level},
                                   {"C3", Settings::Get().ApplicationId},
                                   {"C4", CurrentProfile().NewOnline._id},
                                   {"C5", 1},
                                   {"eventDesc", "the cup"},
                               }));
    EXPECT_THAT(room.lobby_properties, ElementsAre("C0", "C1", "C2", "C3", "C4", "C5"));
    EXPECT_EQ(room.empty_room_ttl_ms, 30000);
    EXPECT_TRUE(NoAnswerYet());  // Waiting for an opponent has no limit.
  }
}

TEST_F(MatchMakingTest, OnlyTheStartedMatchOfTheJoinedRoomEndsIt) {
  Connected();
  rooms->waiting_room = "theirs";
  StartMatchMaking();
  WaitUntil([&] { return Controller().InRoom("theirs"); }, "the room found");
  EXPECT_THAT(rooms->created, IsEmpty());

  rooms->SendMatch(Match("elsewhere"));
  rooms->SendMatch(Match("theirs", /*started=*/false));
  // Neither a match of another room nor one that has not started may answer, so this pause has to
  // pass in silence.
  Wait(0.5);
  EXPECT_TRUE(NoAnswerYet());
  rooms->SendMatch(Match("theirs"));
  EXPECT_EQ(Next(), (Answer{Result::Success, ""}));

  EXPECT_EQ(found_room, "theirs");
  EXPECT_TRUE(Online().FindMatch("theirs"));

  // A replay of a match the player already had is no new match. Match making leaves the room
  // first, and searches again.
  StartMatchMaking();
  WaitUntil([&] { return rooms->searches.size() == 2 && Controller().InRoom("theirs"); },
            "the room found again");
  EXPECT_THAT(rooms->leaves, ElementsAre(true));
  rooms->SendMatch(Match("theirs"), EventStateEnum::OnRejoin);
  EXPECT_EQ(Next(), (Answer{Result::Error, "1004"}));
}

TEST_F(MatchMakingTest, SixWrongRoomKicksAreAbsorbedAndTheSeventhEndsIt) {
  Connected();
  StartMatchMaking();
  for (size_t kick = 1; kick <= 7; ++kick) {
    SCOPED_TRACE(kick);
    // Waiting for the room made after the previous kick keeps the next kick from arriving while
    // the search still runs.
    WaitInOwnRoom(kick);
    rooms->Send(49, "1");
    Wait(0.5);
  }
  EXPECT_EQ(Next(), (Answer{Result::Kick_LeftRoom_WrongRoom, "1013"}));
  Wait(1);
  EXPECT_EQ(rooms->searches.size(), 7 * 5);  // Every restart searches again from the first step.
  // Seven runs made seven rooms: the seventh kick starts no eighth run.
  EXPECT_EQ(rooms->created.size(), 7);
  EXPECT_TRUE(NoAnswerYet());
  EXPECT_FALSE(Controller().Busy());

  // Another kind of kick ends it at once.
  StartMatchMaking();
  WaitInOwnRoom(8);
  rooms->Send(49, "8");
  EXPECT_EQ(Next(), (Answer{Result::AuthFailed, "1013"}));
}

TEST_F(MatchMakingTest, EndsWhenTheConnectionDropsOrTheRoomCannotBeMade) {
  Connected();
  StartMatchMaking();
  WaitInOwnRoom(1);
  rooms->Drop();
  EXPECT_EQ(Next(), (Answer{Result::SocketTimeout, "1014"}));
  Wait(2);
  EXPECT_EQ(InitRequests(), 1);  // No rejoin behind the caller's back.

  // The drop ended the session, so match making asks for a new start instead of searching.
  StartMatchMaking();
  EXPECT_EQ(Next(), (Answer{Result::InitRequired, "1018"}));

  ASSERT_EQ(StartSession(), (Answer{Result::Success, ""}));
  rooms->refuse_create = true;
  StartMatchMaking();
  EXPECT_EQ(Next(), (Answer{Result::Error, "1008"}));
}

}  // namespace
}  // namespace korvel
