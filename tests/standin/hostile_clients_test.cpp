// Strangers' clients against the real stand-in's room service while two players play a match: each
// attack is refused or bounded, and every move of the match is answered in its usual time. The
// sizes of the attacks that cost the most are KORVEL_HOSTILE_ROOMS (rooms waiting while a heavy
// filter searches them) and KORVEL_HOSTILE_FRAMES (unfinished messages of 1 MB).

#include <sanitizer/allocator_interface.h>

#include <fstream>
#include <iostream>

#include "standin/rooms/websocket_server.h"
#include "standin/rooms_fixture.h"
#include "support/environment.h"

namespace korvel::standin {
namespace {

using namespace std::chrono_literals;
namespace rules = match_rules;

// A move is answered within milliseconds; this is wide enough for a loaded machine, and far
// shorter than what any of the attacks cost before they were bounded.
constexpr auto kUsualAnswer = 2s;
constexpr int kDeep = 50'000;
constexpr int kSilentConnections = 20;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVEL_COUNTS_LIVE_HEAP
#endif
#endif

#ifdef KORVEL_COUNTS_LIVE_HEAP
// Under the address sanitizer, freed memory waits in quarantine: the live heap is what counts.
int MemoryMegabytes() { return static_cast<int>(__sanitizer_get_current_allocated_bytes() >> 20); }
#else
int MemoryMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stoi(line.substr(6)) / 1024;
  }
  return 0;
}
#endif

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

Json ChatLine(const std::string& room, const std::string& text) {
  return RoomTestClient::Raise(kChatLine,
                               RoomTestClient::Envelope(room, kChatLine, {{"message", text}}));
}

class HostileClientsTest : public RoomsTest {
 protected:
  void SetUp() override {
    options_.room_connection_cap = 600;
    Restart();
    first_.emplace(SignIn("first"));
    second_.emplace(SignIn("second"));
    NewMatch();
  }

  void NewMatch() {
    for (RoomPlayer* player : {&*first_, &*second_}) {
      player->client.Send(Leave(true));
      player->client.Await("left");
    }
    const auto [room, waiting] = CreateRoom(*first_);
    room_ = room;
    second_->client.Send(Join(room_));
    ASSERT_EQ(second_->client.Await("joined")->value("room", ""), room_);
    for (RoomPlayer* player : {&*first_, &*second_}) match_ = Heard(*player);
    moves_ = 0;
  }

  // The next move of the honest match, which both players must hear of in time. A finished
  // match is followed by a new one.
  void MatchMovesOn() {
    RoomPlayer& mover = moves_ % 4 < 2 ? *first_ : *second_;
    if (moves_ % 2 == 0) {
      mover.client.Send(RoomTestClient::Raise(kStartRound));
    } else {
      mover.client.Send(RoundResult(room_, match_["current_round_id"], {Words(match_)[0]}));
    }
    ++moves_;
    for (RoomPlayer* player : {&*first_, &*second_}) match_ = Heard(*player);
    if (match_["is_match_finish"] == true) NewMatch();
  }

  static Json Heard(RoomPlayer& player) {
    const auto update = player.client.AwaitEvent(kMatchUpdate, kUsualAnswer);
    EXPECT_TRUE(update) << player.id << " heard nothing of its match in time";
    return update ? (*update)["Data"] : Json::object();
  }

  // Players of their own, each waiting in as many rooms as an account may hold.
  void FillTheLobby(int rooms) {
    for (int account = 0; account * 20 < rooms; ++account) {
      RoomPlayer player = SignIn("waiting " + std::to_string(account));
      for (int room = account * 20; room < std::min(rooms, account * 20 + 20); ++room) {
        CreateRoom(player);
        player.client.Send(Leave(true));
        player.client.Await("left");
      }
    }
  }

  std::optional<RoomPlayer> first_, second_;
  std::string room_;
  Json match_;
  int moves_ = 0;
};

TEST_F(HostileClientsTest, EveryAttackIsRefusedOrBoundedWhileTheMatchPlaysOn) {
  // Connections that never say hello, upgraded or not, are closed within a few seconds.
  std::vector<RoomTestClient> silent, unupgraded;
  for (int i = 0; i < kSilentConnections; ++i) {
    silent.push_back(Connection());
    unupgraded.emplace_back(standin_->RoomServiceAddress());
  }

  struct Attack {
    const char* name;
    std::function<void()> run;
  };
  const Attack attacks[] = {
      {"a property nested 50,000 deep",
       [&] {
         RoomPlayer deep = SignIn("deep");
         deep.client.SendFrame(0x1,
                               R"({"op":"set_property","name":"x","value":)" + Nested(kDeep) + "}");
         EXPECT_EQ(deep.client.AwaitClose(), kClosePolicy);
       }},
      {"a room's properties nested 50,000 deep",
       [&] {
         RoomPlayer deep = SignIn("deep room");
         std::string create = Create(RoomProperties(1, deep.id)).dump();
         create.replace(create.find(R"("C0":)") + 5, 0, Nested(kDeep) + ",\"C9\":");
         deep.client.SendFrame(0x1, create);
         EXPECT_EQ(deep.client.AwaitClose(), kClosePolicy);
       }},
      {"an event whose content is nested 50,000 deep",
       [&] {
         RoomPlayer deep = SignIn("deep event");
         CreateRoom(deep);
         deep.client.Send(RoomTestClient::Raise(kChatLine, "{\"Data\":" + Nested(kDeep) + "}"));
         deep.client.Send(RoomTestClient::Raise(kMatchAgain));
         EXPECT_TRUE(deep.client.AwaitEvent(kMatchUpdate, kUsualAnswer)) << "ignored, not fatal";
       }},
      {"filters of 13,000 clauses and of the most work, with rooms waiting",
       [&] {
         FillTheLobby(FromEnvironment("KORVEL_HOSTILE_ROOMS", 200));
         RoomPlayer searcher = SignIn("searcher");
         std::string huge = "C2 = 1";
         for (int clause = 1; clause < 13'000; ++clause) huge += ";C2 = 1";
         searcher.client.Send(JoinRandom(huge));
         EXPECT_EQ(searcher.client.Await("join_random_failed")->value("code", 0), 32762);

         // As much as a filter may hold, and matching no room: each room is tried for each clause.
         std::string items = "'x'";
         for (int item = 1; item < 60; ++item) items += ",'x" + std::to_string(item) + "'";
         std::string heavy = "C0 IN (" + items + ")";
         for (int clause = 1; clause < 8; ++clause) heavy += ";C0 IN (" + items + ")";
         searcher.client.Send(JoinRandom(heavy));
         EXPECT_EQ(searcher.client.Await("join_random_failed")->value("code", 0), 32760);
       }},
      {"an account that creates and leaves room after room",
       [&] {
         RoomPlayer maker = SignIn("maker");
         int made = 0;
         for (; made < 200; ++made) {
           maker.client.Send(Create(RoomProperties(1, maker.id)));
           if (maker.client.Next()->value("op", "") != "joined") break;
           maker.client.Send(Leave(false));
           maker.client.Await("left");
         }
         EXPECT_EQ(made, options_.room_quota);
         RoomPlayer other = SignIn("another maker");
         CreateRoom(other);  // Everybody else still may.
       }},
      {"a flood of chat lines",
       [&] {
         RoomPlayer chatty = SignIn("chatty");
         const std::string room = CreateRoom(chatty).first;
         const auto start = std::chrono::steady_clock::now();
         for (int line = 0; line < 1000; ++line) chatty.client.Send(ChatLine(room, "اسپم"));
         chatty.client.Send(RoomTestClient::Raise(kMatchAgain));
         const auto match = chatty.client.AwaitEvent(kMatchUpdate, kUsualAnswer);
         ASSERT_TRUE(match);
         const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::steady_clock::now() - start);
         const size_t kept = (*match)["Data"]["chats"].size();
         EXPECT_GE(kept, size_t{rules::kChatBurst});
         EXPECT_LE(kept, rules::kChatBurst + rules::kChatLinesPerSecond * (seconds.count() + 1))
             << "the rest dropped";
       }},
      {"more connections of one account than it may have",
       [&] {
         const Json many = NewPlayer("many");
         std::vector<RoomTestClient> clients;
         for (int i = 0; i < 6; ++i) {
           clients.push_back(Connection());
           clients.back().Send(Hello(many["token"]));
           ASSERT_EQ(clients.back().Next()->value("op", ""), "welcome");
         }
         EXPECT_EQ(clients[0].AwaitClose(), kClosePolicy) << "the oldest go";
         EXPECT_EQ(clients[1].AwaitClose(), kClosePolicy);
         for (size_t i = 2; i < clients.size(); ++i) {
           clients[i].Send(RoomTestClient::Raise(kMatchAgain));  // Outside a room: unanswered.
           EXPECT_EQ(clients[i].AwaitClose(300ms), -1) << i;
         }
       }},
      {"unfinished messages of 1 MB",
       [&] {
         const int count = FromEnvironment("KORVEL_HOSTILE_FRAMES", 400);
         const std::string almost(1000 << 10, 'a');
         const int before = MemoryMegabytes();
         std::vector<RoomTestClient> clients;
         for (int i = 0; i < count; ++i) {
           clients.push_back(Connection());
           // A frame that says it is 1 MB long, of which all but 48 KB comes.
           std::string frame = "\x81\xFF";
           for (int shift = 56; shift >= 0; shift -= 8) {
             frame += static_cast<char>(std::uint64_t{1 << 20} >> shift);
           }
           frame += std::string("\x12\x34\x56\x78", 4);
           clients.back().SendRaw(frame);
           clients.back().SendRaw(almost);
         }
         const int grown = MemoryMegabytes() - before;
         std::cout << count << " unfinished messages of 1 MB: " << grown << " MB more\n";
         EXPECT_LT(grown, 128) << "megabytes";
         int refused = 0;
         for (RoomTestClient& client : clients) {
           const int code = client.AwaitClose(50ms);
           if (code == kCloseTryAgainLater) ++refused;
         }
         EXPECT_GT(refused, 0) << "those beyond the share are told to come back later";
       }},
      {"connections beyond the cap",
       [&] {
         std::vector<RoomTestClient> clients;
         std::string answer;
         for (int i = 0; i <= options_.room_connection_cap && answer.empty(); ++i) {
           clients.emplace_back(standin_->RoomServiceAddress());
           const std::string status = clients.back().Upgrade();
           if (status != "HTTP/1.1 101 Switching Protocols") answer = status;
         }
         EXPECT_EQ(answer, "HTTP/1.1 503 Service Unavailable");
       }},
  };
  for (const Attack& attack : attacks) {
    SCOPED_TRACE(attack.name);
    attack.run();
    MatchMovesOn();
    MatchMovesOn();
  }

  for (RoomTestClient& client : silent) EXPECT_EQ(client.AwaitClose(), kClosePolicy);
  for (RoomTestClient& client : unupgraded) EXPECT_EQ(client.AwaitClose(), 0);

  // Another connection of the same player takes its place in the match, and the first is told.
  RoomPlayer again = Again(*first_);
  again.client.Send(Join(room_));
  EXPECT_EQ(again.client.Await("joined")->value("room", ""), room_);
  Heard(again);
  const auto kick = first_->client.Await("event", kKick);
  ASSERT_TRUE(kick);
  EXPECT_EQ((*kick)["content"], "8");
  first_.emplace(std::move(again));
  MatchMovesOn();
  first_->client.Send(RoomTestClient::Raise(kMatchAgain));
  Heard(*first_);
}

TEST_F(RoomsTest, AnAccountsRoomsCountAgainstItsQuotaAfterTheyAreGoneAndAcrossARestart) {
  options_.room_quota = 3;
  Restart();
  RoomPlayer player = SignIn("phone");
  std::vector<std::string> rooms;
  for (int ttl_ms : {100, 400, 100}) {
    player.client.Send(Create(RoomProperties(1, player.id), ttl_ms));
    rooms.push_back((*player.client.Await("joined"))["room"]);
    player.client.Send(Leave(false));
    player.client.Await("left");
  }
  // The room of 400 ms is not due when the first is, and goes when it is.
  std::this_thread::sleep_for(700ms);
  for (const std::string& room : rooms) {
    player.client.Send(Join(room));
    EXPECT_EQ(player.client.Next()->value("code", 0), 32758) << room;
  }
  player.client.Send(Create(RoomProperties(1, player.id)));
  EXPECT_EQ(player.client.Next()->value("code", 0), 32762) << "none of them is held any more";

  Restart();
  RoomPlayer again = Again(player);
  again.client.Send(Create(RoomProperties(1, player.id)));
  EXPECT_EQ(again.client.Next()->value("code", 0), 32762);
  RoomPlayer other = SignIn("tablet");
  CreateRoom(other);
}

}  // namespace
}  // namespace korvel::standin
