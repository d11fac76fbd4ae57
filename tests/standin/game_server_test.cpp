#include "standin/rooms_fixture.h"

namespace korvel::standin {
namespace {

namespace rules = match_rules;
using testing::ElementsAre;

TEST_F(RoomsTest, EveryOnlineRouteWantsAKnownToken) {
  const std::vector<std::pair<std::string, std::string>> routes = {
      {"GET", "init"},
      {"POST", "rooms/info"},
      {"POST", "accounts/hints?hint=1"},
      {"POST", "accounts/gems/purchase"},
      {"GET", "matches/finished/r1"},
      {"POST", "slots/consume/s1"},
      {"POST", "/rooms/failed"},
      {"GET", "messages"},
  };
  for (const auto& [method, route] : routes) {
    SCOPED_TRACE(route);
    const Response response =
        method == "GET" ? GameGet(route, "f00d") : GamePost(route, {{"room_ids", "x"}}, "f00d");
    EXPECT_EQ(response.status, 401);
  }
}

TEST_F(RoomsTest, TheInitReplyTellsThePlayerTheirStandingTheirRoomsAndWhereToMeet) {
  standin_->SetCatalogue(R"({"StoreVersion": 7})");
  const Json account = NewPlayer("phone");
  RoomPlayer player = SignIn("phone");
  const std::string room = CreateRoom(player, 1).first;

  const Json init = GameGet("init", player.token).json;
  std::vector<std::string> keys;
  for (const auto& [key, value] : init.items()) keys.push_back(key);
  EXPECT_THAT(keys,
              ElementsAre("sv", "cur_rooms", "finished_matches", "active_events", "online_profile",
                          "extra_slot", "expire", "config", "room_service", "utc_timestamp",
                          "max_games", "max_allowd_room", "slot_price", "banned", "is_local",
                          "last_hint", "hint_price", "down_time", "old_level_xps", "message",
                          "GetSocketRoomInfo", "side_event", "i", "lo"));
  EXPECT_EQ(init["sv"], 7);
  EXPECT_EQ(init["room_service"], Json({{"master_server_address", standin_->RoomServiceAddress()},
                                        {"plugin_name", kPlugin},
                                        {"lobby_type", 0}}));
  EXPECT_EQ(init["cur_rooms"].size(), 1u);
  EXPECT_EQ(init["cur_rooms"][0]["RoomId"], room);
  EXPECT_NEAR(
      init["utc_timestamp"].get<double>(),
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(),
      60);

  const Json& profile = init["online_profile"];
  EXPECT_EQ(profile["nickname"], "بازیکن " + account["invitation_code"].get<std::string>());
  EXPECT_EQ(profile["gem"], rules::kStartGems);
  EXPECT_EQ(profile["level"], rules::kFirstLevel);
  EXPECT_EQ(profile["xp"], 0);
  EXPECT_EQ(profile["new_max_xp"], rules::LevelMaxXp(rules::kFirstLevel));
  EXPECT_EQ(init["old_level_xps"],
            Json::array({{{"level", 1}, {"max_xp", rules::LevelMaxXp(1)}, {"prize", 5}}}));

  ASSERT_EQ(init["active_events"].size(), 1u);
  const Json& event = init["active_events"][0];
  EXPECT_EQ(event["title"], rules::kEventTitle);
  EXPECT_EQ(
      event["match_make"],
      Json({{"query", "C3 = '{0}'"}, {"parameters", {"C3"}}, {"room_ttl", rules::kRoomTtlMs}}));
  const Json& rounds = event["room_config"]["match_config"]["rounds_config"];
  ASSERT_EQ(rounds.size(), rules::kRounds.size());
  for (size_t round = 0; round < rounds.size(); ++round) {
    EXPECT_EQ(rounds[round]["round_time"], rules::kRounds[round].round_time);
    EXPECT_EQ(rounds[round]["hint_limit"], rules::kRounds[round].hint_limit);
  }

  standin_->PatchInitReply(R"({"banned": true, "config": {"chat_enabled": false}, "lo": null})");
  const Json patched = GameGet("init", player.token).json;
  EXPECT_EQ(patched["banned"], true);
  EXPECT_EQ(patched["config"], Json({{"chat_enabled", false}}));
  EXPECT_FALSE(patched.contains("lo"));
  EXPECT_EQ(patched["sv"], 7);
}

TEST_F(RoomsTest, HintsCostGemsOnceEachAsFarAsTheGemsGo) {
  const Json player = NewPlayer("phone");
  struct Step {
    std::string count;
    int status;
    int state;
    int last_hint;
    int gems;
  };
  const int price = rules::kHintPrice;
  const int affordable = rules::kStartGems / price;
  const Step steps[] = {
      {"2", 200, 0, 2, rules::kStartGems - 2 * price},
      {"2", 200, 0, 2, rules::kStartGems - 2 * price},  // Sent again: nothing more to pay.
      {"1", 200, 2, 2, rules::kStartGems - 2 * price},  // Fewer than delivered.
      {"1000", 200, 1, affordable, rules::kStartGems - affordable * price},
      {"-1", 422, 0, 0, 0},
      {"x", 422, 0, 0, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.count);
    const Response reply = GamePost("accounts/hints?hint=" + step.count, {}, player["token"]);
    ASSERT_EQ(reply.status, step.status);
    if (step.status != 200) continue;
    EXPECT_EQ(reply.json["state"], step.state);
    EXPECT_EQ(reply.json["last_hint"], step.last_hint);
    EXPECT_EQ(reply.json["gem"], step.gems);
    EXPECT_EQ(reply.json["delivery_tag"], std::stoi(step.count));
    EXPECT_EQ(standin_->Standing(player["_id"]).gems, step.gems);
  }
  EXPECT_EQ(GameGet("init", player["token"]).json["last_hint"], affordable);
}

TEST_F(RoomsTest, AGemPackIsBookedOnceForItsOrderAndOnlyToItsBuyer) {
  const Json buyer = NewPlayer("phone");
  const Json other = NewPlayer("tablet");
  constexpr char kPack[] = "korvel_gem_19900t";  // The stand-in's first gem pack, of 200.
  const std::string long_id(129, '7');
  struct Step {
    const char* name;
    const Json* player;
    Pairs form;
    int status;
    int buyer_gems;
  };
  const Step steps[] = {
      {"paid",
       &buyer,
       {{"order_id", "o1"}, {"sku", kPack}, {"signature", StoreSignature("o1", kPack)}},
       200,
       rules::kStartGems + 200},
      {"reported again",
       &buyer,
       {{"order_id", "o1"}, {"sku", kPack}, {"signature", StoreSignature("o1", kPack)}},
       200,
       rules::kStartGems + 200},
      {"another's order",
       &other,
       {{"order_id", "o1"}, {"sku", kPack}, {"signature", StoreSignature("o1", kPack)}},
       422,
       rules::kStartGems + 200},
      {"a coin pack",
       &buyer,
       {{"order_id", "o2"},
        {"sku", "korvel_coin_49900t"},
        {"signature", StoreSignature("o2", "korvel_coin_49900t")}},
       422,
       rules::kStartGems + 200},
      {"no order", &buyer, {{"sku", kPack}}, 422, rules::kStartGems + 200},
      {"not signed", &buyer, {{"order_id", "o5"}, {"sku", kPack}}, 422, rules::kStartGems + 200},
      {"signed for another item",
       &buyer,
       {{"order_id", "o5"},
        {"sku", kPack},
        {"signature", StoreSignature("o5", "korvel_gem_14900t")}},
       422,
       rules::kStartGems + 200},
      {"signed with another key",
       &buyer,
       {{"order_id", "o5"}, {"sku", kPack}, {"signature", StoreSignature("o5", kPack, "a guess")}},
       422,
       rules::kStartGems + 200},
      {"an order id too long",
       &buyer,
       {{"order_id", long_id}, {"sku", kPack}, {"signature", StoreSignature(long_id, kPack)}},
       422,
       rules::kStartGems + 200},
      {"a second order",
       &buyer,
       {{"order_id", "o3"}, {"sku", kPack}, {"signature", StoreSignature("o3", kPack)}},
       200,
       rules::kStartGems + 400},
      // Sold by a game that has not fetched the catalogue yet.
      {"a pack of the game's own rows",
       &buyer,
       {{"order_id", "o4"},
        {"sku", "korvel_gem_14900t"},
        {"signature", StoreSignature("o4", "korvel_gem_14900t")}},
       200,
       rules::kStartGems + 575},
  };
  for (const auto& [name, player, form, status, buyer_gems] : steps) {
    SCOPED_TRACE(name);
    const Response reply = GamePost("accounts/gems/purchase", form, (*player)["token"]);
    EXPECT_EQ(reply.status, status);
    if (status == 200) EXPECT_EQ(reply.json, Json({{"gem", buyer_gems}}));
    EXPECT_EQ(standin_->Standing(buyer["_id"]).gems, buyer_gems);
  }
  EXPECT_EQ(standin_->Standing(other["_id"]).gems, rules::kStartGems);
  EXPECT_EQ(GameGet("init", buyer["token"]).json["online_profile"]["gem"], rules::kStartGems + 575);
}

TEST_F(RoomsTest, TheSmallerOnlineRoutesAnswerAsTheGameReadsThem) {
  const Json player = NewPlayer("phone");
  const std::string token = player["token"];
  EXPECT_EQ(GameGet("messages", token).json, Json({{"messages", Json::array()}}));
  EXPECT_EQ(GamePost("slots/consume/s1", {}, token).json, Json({{"status", false}}));
  EXPECT_EQ(GameGet("matches/finished/r1?token=" + player["_id"].get<std::string>(), token).status,
            404);

  const Pairs failed = {
      {"room_ids", R"({"SerializableList":["r1"]})"}, {"hintCount", "2"}, {"isExSlot", "1"}};
  EXPECT_EQ(GamePost("/rooms/failed", failed, token).status, 200);
  EXPECT_EQ(GamePost("rooms/info", {{"room_ids", "[1]"}}, token).status, 422);
  EXPECT_EQ(GamePost("rooms/info", {{"room_ids", R"({"SerializableList":["r1"]})"}}, token).json,
            Json({{"Rooms", {{{"RoomId", "r1"}}}}}));
}

}  // namespace
}  // namespace korvel::standin
