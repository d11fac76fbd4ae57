#include <thread>

#include "standin/rooms_fixture.h"
#include "standin/text.h"

namespace korvel::standin {
namespace {

namespace rules = match_rules;
using namespace std::chrono_literals;

const std::string kAnyRoom = std::string("C0 = '") + rules::kEventTitle + "' AND C5 = 1";

int Points(const Json& found_words) {
  int total = 0;
  for (const Json& found : found_words) {
    total += rules::WordPoints(LetterCount(found["word"].get<std::string>()));
  }
  return total;
}

TEST_F(RoomsTest, AHousePlayerMeetsARoomThatWaitedAndPlaysItsRoundsModestly) {
  standin_->SetHousePlayerDelay(200ms);
  RoomPlayer player = SignIn("phone");
  const auto [room, waiting] = CreateRoom(player);
  player.client.Send(RoundResult(room, 0, Words(waiting)));
  Match(player);

  const Json met = Match(player);
  ASSERT_EQ(met["players"].size(), 2u);
  EXPECT_EQ(met["waiting_mode"], false);
  const Json house = met["players"][1];
  EXPECT_TRUE(house["id"].get<std::string>().starts_with("house-"));
  EXPECT_EQ(std::ranges::count(rules::kHouseNames, house["nick_name"].get<std::string>()), 1);
  EXPECT_EQ(house["level"], rules::kFirstLevel);

  Json match = met;
  for (int round = 1; round < 3; ++round) {
    match = MatchWhen(player, [&](const Json& next) { return next["current_round_id"] == round; });
    const Json& house_log = match["rounds_logs"][round - 1]["players_logs"][1];
    EXPECT_EQ(house_log["id"], house["id"]);
    EXPECT_EQ(house_log["found_words"].size(), rules::kHouseWords);
    EXPECT_EQ(house_log["round_score"], Points(house_log["found_words"]));
    player.client.Send(RoundResult(room, round, Words(match)));
  }
  match = MatchWhen(player, [](const Json& next) { return next["is_match_finish"] == true; });
  EXPECT_EQ(match["match_result"]["winner_id"], player.id);
  ASSERT_EQ(match["match_result"]["players_match_result"].size(), 1u) << "nothing for the house";
  EXPECT_EQ(standin_->Standing(player.id).gems,
            rules::Apply({.gems = rules::kStartGems}, rules::kWinPrize).after.gems);
}

TEST_F(RoomsTest, AMatchThatStandsStillEndsAtItsDeadline) {
  RoomPlayer lonely = SignIn("lonely");
  RoomPlayer first = SignIn("first");
  RoomPlayer second = SignIn("second");
  const Json waiting = CreateRoom(lonely).second;
  const Json& timer = waiting["match_timer"];
  EXPECT_EQ(timer["StartDuration"], 24 * 60 * 60);
  EXPECT_EQ(timer["EndTime"].get<double>() - timer["StartTime"].get<double>(), 24 * 60 * 60);
  const auto [room, started] = CreateRoom(first);
  second.client.Send(Join(room));
  Update(first);
  Update(second);
  first.client.Send(RoundResult(room, 0, Words(started)));
  Update(first);
  Update(second);

  standin_->SetMatchDeadline(300ms);
  const Json void_update = Update(lonely);
  EXPECT_EQ(void_update["EventState"], 5);
  const Json& void_result = void_update["Data"]["match_result"];
  EXPECT_EQ(void_update["Data"]["is_match_finish"], true);
  EXPECT_EQ(void_result["match_canceled"], true);
  EXPECT_EQ(void_result["match_spoiled"], true);
  EXPECT_EQ(void_result["winner_id"], "");
  EXPECT_EQ(standin_->Standing(lonely.id).gems, rules::kStartGems);
  const Json finished = GameGet("init", lonely.token).json["finished_matches"];
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0]["match_spoiled"], true);
  EXPECT_EQ(finished[0]["opponent_id"], "");

  // The one who owes the round has left the match to the other.
  for (RoomPlayer* player : {&first, &second}) {
    EXPECT_EQ(Match(*player)["match_result"]["winner_id"], first.id);
  }
  EXPECT_EQ(standin_->Standing(first.id).xp, rules::kWinPrize.xp);
  EXPECT_EQ(standin_->Standing(second.id).xp, rules::kForfeitPrize.xp);
  EXPECT_EQ(GameGet("init", second.token).json["online_profile"]["lose_games"], 1);
}

TEST_F(RoomsTest, TheTestHooksReachThePlayersConnections) {
  RoomPlayer first = SignIn("first");
  RoomPlayer second = SignIn("second");
  const auto [room, waiting] = CreateRoom(first);
  second.client.Send(Join(room));
  Update(first);
  Update(second);

  EXPECT_EQ(standin_->KickFromRoom(first.id, 4), 1);
  EXPECT_EQ((*first.client.Await("event", kKick))["content"], "4");
  EXPECT_EQ(standin_->ForceUpdate(second.id), 1);
  EXPECT_EQ((*second.client.Await("event", kForceUpdate))["content"], "");
  second.client.Send(Leave(true));
  second.client.Await("left");
  EXPECT_EQ(standin_->KickFromRoom(second.id, 1), 0) << "outside a room";
  EXPECT_EQ(standin_->ForceUpdate("nobody"), 0);

  // A dropped connection keeps its place, which a new one takes back.
  first.client.Send(RoundResult(room, 0, Words(waiting)));
  Update(first);
  EXPECT_EQ(standin_->DropRoomConnections(first.id), 1);
  EXPECT_EQ(first.client.AwaitClose(), 0);
  RoomPlayer again = Again(first);
  again.client.Send(Join(room));
  EXPECT_EQ((*again.client.Next())["op"], "joined");
  const Json rejoined = Match(again);
  EXPECT_EQ(rejoined["players"].size(), 2u);
  EXPECT_EQ((*PlayerIn(rejoined, first.id))["state"], 2);
  EXPECT_EQ(rejoined["rounds_logs"][0]["players_logs"][0]["id"], first.id);

  EXPECT_TRUE(standin_->RemoveRoom(room));
  EXPECT_FALSE(standin_->RemoveRoom(room));
  EXPECT_EQ(GameGet("init", first.token).json["cur_rooms"], Json::array());
  second.client.Send(Join(room));
  EXPECT_EQ((*second.client.Next())["code"], 32758);
}

TEST_F(RoomsTest, ANewConnectionTakesThePlaceOverAndTheOneBeforeIsToldSo) {
  RoomPlayer first = SignIn("first");
  RoomPlayer second = SignIn("second");
  const auto [room, waiting] = CreateRoom(first);
  RoomPlayer again = Again(first);
  again.client.Send(Join(room));
  EXPECT_EQ((*again.client.Next())["op"], "joined");
  const auto kick = first.client.Next();
  ASSERT_TRUE(kick);
  EXPECT_EQ(*kick, Json({{"op", "event"}, {"code", kKick}, {"content", "8"}}));
  EXPECT_EQ(Match(again)["players"].size(), 1u) << "the same player, come back";

  second.client.Send(Join(room));
  Update(second);
  EXPECT_EQ(Match(again)["players"].size(), 2u);
  EXPECT_FALSE(Hears(first, 300ms)) << "no update of the room it was put out of";
  first.client.Send(RoomTestClient::Raise(kMatchAgain));
  EXPECT_FALSE(Hears(first, 300ms)) << "out of the room";
}

TEST_F(RoomsTest, ARunningMatchOutlivesARestartOfTheStandIn) {
  RoomPlayer first = SignIn("first");
  RoomPlayer second = SignIn("second");
  const auto [room, waiting] = CreateRoom(first);
  second.client.Send(Join(room));
  Update(first);
  Update(second);
  first.client.Send(RoundResult(room, 0, Words(waiting)));
  const Json before = Match(first);

  Restart();
  for (RoomPlayer* player : {&first, &second}) {
    const Json rooms = GameGet("init", player->token).json["cur_rooms"];
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0]["RoomId"], room);
    EXPECT_EQ(rooms[0]["EventInfo"]["title"], rules::kEventTitle);
  }
  RoomPlayer first_again = Again(first);
  first_again.client.Send(Join(room));
  const Json after = Match(first_again);
  EXPECT_EQ(after, before);

  RoomPlayer second_again = Again(second);
  second_again.client.Send(Join(room));
  Update(second_again);
  second_again.client.Send(RoundResult(room, 0, {Words(waiting)[0]}));
  EXPECT_EQ(Match(first_again)["current_round_id"], 1);
}

TEST_F(RoomsTest, ARoomThatNobodyHoldsAPlaceInLivesForItsTimeToLive) {
  RoomPlayer first = SignIn("first");
  RoomPlayer second = SignIn("second");
  first.client.Send(Create(RoomProperties(1, first.id), 200));
  const std::string room = (*first.client.Await("joined"))["room"];
  first.client.Send(RoundResult(room, 0, Words(Match(first))));
  Update(first);
  first.client.Send(Leave(false));
  first.client.Await("left");
  second.client.Send(JoinRandom(kAnyRoom));
  EXPECT_EQ((*second.client.Next())["code"], 32760) << "nobody waits in it";

  // Within its time, its creator may come back; a place kept is never found again by its holder.
  first.client.Send(Join(room));
  EXPECT_EQ((*first.client.Next())["op"], "joined");
  const Json back = Match(first);
  EXPECT_EQ(back["players"].size(), 1u);
  EXPECT_EQ(back["rounds_logs"], Json::array()) << "a place given up takes its rounds along";
  first.client.Send(Leave(true));
  first.client.Await("left");
  first.client.Send(JoinRandom(kAnyRoom));
  EXPECT_EQ((*first.client.Next())["code"], 32760);
  std::this_thread::sleep_for(400ms);
  second.client.Send(JoinRandom(kAnyRoom));
  EXPECT_EQ((*second.client.Next())["room"], room) << "waiting, it lives on";
  second.client.Send(Leave(true));
  second.client.Await("left");

  RoomPlayer third = SignIn("third");
  third.client.Send(Create(RoomProperties(1, third.id), 200));
  const std::string short_lived = (*third.client.Await("joined"))["room"];
  third.client.Send(Leave(false));
  third.client.Await("left");
  std::this_thread::sleep_for(400ms);
  third.client.Send(Join(short_lived));
  EXPECT_EQ((*third.client.Next())["code"], 32758);
}

TEST_F(RoomsTest, TheCopiesOfRoomsAreGivenOnlyToTheirPlayers) {
  RoomPlayer player = SignIn("phone");
  RoomPlayer stranger = SignIn("stranger");
  const std::string left_room = CreateRoom(player).first;
  player.client.Send(Leave(true));
  player.client.Await("left");
  const std::string room = CreateRoom(player).first;
  const std::string strangers = CreateRoom(stranger).first;

  Json asked = Json::array();
  for (const std::string& id : {left_room, room, strangers}) {
    asked.push_back({{"RoomId", id}, {"EventInfo", Json::object()}});
  }
  player.client.Send(RoomTestClient::Raise(kRoomsInfo, {{"SerializableList", asked}}));
  const auto backups = player.client.AwaitEvent(kRoomsInfo);
  ASSERT_TRUE(backups);
  const Json http =
      GamePost("rooms/info",
               {{"room_ids", Json({{"SerializableList", {left_room, room, strangers}}}).dump()}},
               player.token)
          .json;
  for (const Json& copies : {*backups, http}) {
    const Json& rooms = copies["Rooms"];
    ASSERT_EQ(rooms.size(), 3u);
    EXPECT_EQ(rooms[0]["Data"]["matches"][0]["info"]["room_id"], left_room);
    EXPECT_EQ(rooms[1]["Data"]["matches"][0]["info"]["room_id"], room);
    EXPECT_EQ(rooms[2], Json({{"RoomId", strangers}}));
  }
}

TEST_F(RoomsTest, AnAccountHoldsAPlaceInTwentyRoomsAtMost) {
  RoomPlayer player = SignIn("phone");
  for (int room = 0; room < 20; ++room) {
    CreateRoom(player);
    player.client.Send(Leave(true));
    player.client.Await("left");
  }
  player.client.Send(Create(RoomProperties(1, player.id)));
  const auto refusal = player.client.Next();
  ASSERT_TRUE(refusal);
  EXPECT_EQ((*refusal)["op"], "create_failed");
  EXPECT_EQ((*refusal)["code"], 32762);
  EXPECT_EQ(GameGet("init", player.token).json["cur_rooms"].size(), 20u);
}

TEST_F(RoomsTest, ConnectionsAndWhatTheyLeaveUnreadAreBounded) {
  options_.room_connection_cap = 3;
  options_.room_unsent_cap = 64 << 10;
  Restart();
  const Json slow = NewPlayer("slow");
  RoomTestClient reader(standin_->RoomServiceAddress(), /*receive_buffer=*/4096);
  EXPECT_EQ(reader.Upgrade(), "HTTP/1.1 101 Switching Protocols");
  RoomPlayer second = SignIn("second");
  RoomTestClient third = Connection();
  EXPECT_EQ(RoomTestClient(standin_->RoomServiceAddress()).Upgrade(),
            "HTTP/1.1 503 Service Unavailable")
      << "one too many";

  // Asked for its match again and again without reading, it is cut off; the others are not.
  reader.Send(Hello(slow["token"]));
  reader.Send(Create(RoomProperties(1, slow["_id"].get<std::string>())));
  for (int asked = 0; asked < 20000 && reader.IsOpen(); ++asked) {
    reader.Send(RoomTestClient::Raise(kMatchAgain));
  }
  // Still reading nothing, it finds out when what it sends bounces: once the service has answered
  // enough of what it asked to fill the sockets between them.
  for (int wait = 0; wait < 300 && reader.IsOpen(); ++wait) {
    std::this_thread::sleep_for(100ms);
    reader.SendFrame(0x9, "");
  }
  EXPECT_FALSE(reader.IsOpen());
  CreateRoom(second);
}

}  // namespace
}  // namespace korvel::standin
