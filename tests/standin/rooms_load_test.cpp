// 200 players of the test's own (KORVEL_LOAD_PLAYERS) play 100 matches at once against the room
// service, as many times over as KORVEL_LOAD_SECONDS allows (once by default), while the stand-in
// keeps to its threads. It prints how long the room took to answer a move, and the memory.

#include <poll.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <random>

#include "standin/rooms_fixture.h"
#include "support/environment.h"

namespace korvel::standin {
namespace {

namespace rules = match_rules;
using Clock = std::chrono::steady_clock;

// Rounded down to an even number, since every match seats two: 201 gives 200.
const int kPlayers = FromEnvironment("KORVEL_LOAD_PLAYERS", 200) / 2 * 2;
// Bounds one call of Serve(), of which a wave makes two.
constexpr auto kWavePatience = std::chrono::seconds(90);
constexpr int kThreadsToSpare = 4;  // Such as an HTTP request that is still ending.

// Without a clause on C2, so that a searcher takes a waiting room of any level.
const std::string kAnyRoom = std::string("C0 = '") + rules::kEventTitle + "' AND C5 = 1";

// A number of /proc/self/status, such as "Threads" or "VmHWM" (in kB).
int StatusOf(std::string_view name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The colon must follow the name directly, so that a longer name with the same beginning does
    // not match. For "Threads:" and a tab and 12, stoi() skips the tab and gives 12. A name that
    // is not there gives 0.
    if (line.starts_with(name) && line[name.size()] == ':') {
      return std::stoi(line.substr(name.size() + 1));
    }
  }
  return 0;
}

int ThreadCount() { return StatusOf("Threads"); }

// One player's side of a match: it plays whenever the room says it may.
struct Seat {
  RoomPlayer player;
  // Seeded with the seat's number, so each seat draws the same sequence in every run.
  std::mt19937 chance;
  std::string room;
  // Zero until the first update of the wave, which is how the test knows that a creator's room is
  // there.
  int last_raise_id = 0;
  // The latest round that this seat has started, and below it the latest it has sent a result for.
  // They begin at -1 so that round 0 counts as new.
  int started_round = -1;
  int sent_round = -1;
  int finishes = 0;
  bool left = false;
  Json final_match;
  std::vector<std::string> errors;
  std::optional<Clock::time_point> moved_at;  // Of a move that the room has not answered yet.
  // Not owned: all seats add to one vector of the test, which must outlive them.
  std::vector<Clock::duration>* answer_times = nullptr;

  // Clears what belongs to one match. The player, the random sequence and the errors carry on
  // through the waves.
  void NewWave() {
    room.clear();
    last_raise_id = 0;
    started_round = sent_round = -1;
    finishes = 0;
    left = false;
    final_match = nullptr;
  }

  void Take(const Json& message) {
    if (message["op"] == "joined") {
      // Has to come before any update, since each update's room_id is compared with it.
      room = message["room"];
    } else if (message["op"] == "left") {
      left = true;
    } else if (message["op"] == "event" && message["code"] == kMatchUpdate) {
      // The first match update after a move stops the clock, whoever caused that update.
      if (moved_at && answer_times) answer_times->push_back(Clock::now() - *moved_at);
      moved_at.reset();
      const Json update = Json::parse(message["content"].get<std::string>());
      const Json& match = update["Data"];
      if (match["room_id"] != room) return errors.push_back("an update of another room");
      // An equal raise_id is allowed, as the room may tell the match again unchanged; only a step
      // back is an error.
      if (match["raise_id"] < last_raise_id) errors.push_back("an update out of order");
      last_raise_id = match["raise_id"];
      if (match["is_match_finish"] == true) {
        // Only the first finish sends the leave, while later ones are still counted, so that the
        // test can require exactly one.
        if (++finishes == 1) {
          final_match = match;
          player.client.Send(RoomsTest::Leave(true));
        }
        return;
      }
      Play(match);
    } else {
      errors.push_back("unexpected: " + message.dump());
    }
  }

  void Play(const Json& match) {
    const int round = match["current_round_id"];
    const Json* me = RoomsTest::PlayerIn(match, player.id);
    if (!me) return errors.push_back("not a player of its match");
    // State 1 is a player who has yet to start the round and 3 one who is playing it; a result
    // moves it on to 2. The round is noted before sending, so a further update showing the same
    // state causes no second move.
    if ((*me)["state"] == 1 && started_round < round) {
      started_round = round;
      moved_at = Clock::now();
      player.client.Send(RoomTestClient::Raise(kStartRound));
    } else if ((*me)["state"] == 3 && sent_round < round) {
      sent_round = round;
      std::vector<std::string> words = RoomsTest::Words(match);
      std::shuffle(words.begin(), words.end(), chance);
      // Cut after the shuffle, this leaves a random choice of at least one word: of 8 words, 1 to
      // 8 stay. The list must not be empty, or the range of the draw would be upside down.
      words.resize(std::uniform_int_distribution<size_t>(1, words.size())(chance));
      const Json result = RoomsTest::RoundResult(room, round, words);
      // Taken after the result is built, so that only the room's time is measured.
      moved_at = Clock::now();
      player.client.Send(result);
      // The repeat must not score or book again, which the standings at the end would show.
      if (chance() % 3 == 0) player.client.Send(result);  // Sent twice, as after a lost ack.
    }
  }
};

class StandInRoomsLoad : public RoomsTest {
 protected:
  // Reads every seat until `done`; false when the wave ran out of time.
  bool Serve(std::vector<Seat>& seats, const std::function<bool()>& done, int& peak_threads) {
    const Clock::time_point deadline = Clock::now() + kWavePatience;
    std::vector<pollfd> waits;
    // waits[i] belongs to seats[i] for the whole call, so no seat may be added or reconnected
    // before it returns.
    for (Seat& seat : seats) waits.push_back({seat.player.client.Socket(), POLLIN, 0});
    while (!done()) {
      if (Clock::now() > deadline) return false;
      // At most 100 ms, so that `done` and the deadline are looked at even when no message comes.
      poll(waits.data(), waits.size(), 100);
      for (size_t i = 0; i < seats.size(); ++i) {
        if (!(waits[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        RoomTestClient& client = seats[i].player.client;
        // Messages read before the end are still popped and taken below.
        if (!client.ReadAvailable()) seats[i].errors.push_back("the connection ended");
        while (const auto message = client.Pop()) seats[i].Take(*message);
      }
      // Sampled once per pass, while the matches are under way.
      peak_threads = std::max(peak_threads, ThreadCount());
    }
    return true;
  }
};

TEST_F(StandInRoomsLoad, TwoHundredPlayersPlayAHundredMatchesAtOnce) {
  const auto length = std::chrono::seconds(FromEnvironment("KORVEL_LOAD_SECONDS", 0));
  // These players make rooms far faster than people do.
  options_.room_quota = std::numeric_limits<int>::max();
  // Raised only when it is too low for the players, so a higher cap stays.
  options_.room_connection_cap = std::max(options_.room_connection_cap, kPlayers);
  Restart();
  const int memory_before = StatusOf("VmRSS");
  std::vector<Clock::duration> answer_times;
  std::vector<Seat> seats;
  std::vector<Json> accounts;
  // All accounts come first, because making them between the connections would delay the hellos.
  for (int i = 0; i < kPlayers; ++i) accounts.push_back(NewPlayer("device " + std::to_string(i)));
  // Each says hello soon after it connects, as the service asks.
  for (int i = 0; i < kPlayers; ++i) {
    seats.push_back({RoomPlayer{accounts[i]["_id"], accounts[i]["token"], Connection()},
                     std::mt19937(static_cast<unsigned>(i))});
    seats.back().answer_times = &answer_times;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // The HTTP threads end.
  // The baseline is taken with every connection open and before any hello, so the check below
  // covers what signing in and playing add.
  const int threads = ThreadCount();
  int peak_threads = threads;
  for (Seat& seat : seats) seat.player.client.Send(Hello(seat.player.token));
  for (Seat& seat : seats) ASSERT_EQ((*seat.player.client.Next())["op"], "welcome");

  std::map<std::string, rules::Standing> expected;
  // The test keeps its own books: each wave applies the prize it worked out to the standing left
  // by the wave before.
  for (const Seat& seat : seats) expected[seat.player.id] = {.gems = rules::kStartGems};
  int matches = 0;
  const Clock::time_point start = Clock::now();
  // The first wave runs whatever the length, so the default of 0 seconds gives exactly one.
  for (int wave = 0; wave == 0 || Clock::now() - start < length; ++wave) {
    SCOPED_TRACE("wave " + std::to_string(wave));
    for (Seat& seat : seats) seat.NewWave();
    // Half of them make rooms, the others look for one; the roles change every wave.
    std::vector<Seat*> creators, searchers;
    // In wave 0 the even seats create and the odd ones search; wave 1 swaps them. The pointers
    // stay valid because `seats` no longer grows.
    for (int i = 0; i < kPlayers; ++i)
      (i % 2 == wave % 2 ? creators : searchers).push_back(&seats[i]);
    for (Seat* seat : creators)
      seat->player.client.Send(Create(RoomProperties(1, seat->player.id)));
    // Every room must be waiting before the first search, or a searcher could be told that none
    // was found. There are as many rooms as searchers.
    ASSERT_TRUE(Serve(
        seats,
        [&] {
          return std::ranges::all_of(creators, [](Seat* seat) { return seat->last_raise_id > 0; });
        },
        peak_threads));
    for (Seat* seat : searchers) seat->player.client.Send(JoinRandom(kAnyRoom));
    // The matches are played inside this call, through Seat::Take(); a seat is finished when its
    // leave has been answered.
    ASSERT_TRUE(Serve(
        seats,
        [&] { return std::ranges::all_of(seats, [](const Seat& seat) { return seat.left; }); },
        peak_threads));

    std::map<std::string, int> seats_of_room;
    for (const Seat& seat : seats) {
      EXPECT_EQ(seat.errors, std::vector<std::string>());
      EXPECT_EQ(seat.finishes, 1) << seat.player.id;
      ++seats_of_room[seat.room];
      const Json& match = seat.final_match;
      const Json& booked = match["match_result"]["players_match_result"];
      ASSERT_EQ(match["players"].size(), 2u);
      ASSERT_EQ(booked.size(), 2u);
      const std::string opponent =
          match["players"][match["players"][0]["id"] == seat.player.id ? 1 : 0]["id"];
      // The scores are added up from the round logs, so the winner is worked out apart from the
      // one the room names.
      int own = 0, other = 0;
      for (const Json& round : match["rounds_logs"]) {
        for (const Json& log : round["players_logs"]) {
          (log["id"] == seat.player.id ? own : other) += log["round_score"].get<int>();
        }
      }
      const rules::Prize prize = own == other  ? rules::kDrawPrize
                                 : own > other ? rules::kWinPrize
                                               : rules::kLossPrize;
      EXPECT_EQ(match["match_result"]["winner_id"], own == other  ? ""
                                                    : own > other ? seat.player.id
                                                                  : opponent);
      expected[seat.player.id] = rules::Apply(expected[seat.player.id], prize).after;
    }
    // Half as many rooms as players, together with two players in each match, means that everybody
    // was paired.
    EXPECT_EQ(seats_of_room.size(), kPlayers / 2u);
    matches += kPlayers / 2;
  }

  EXPECT_LE(peak_threads, threads + kThreadsToSpare);
  std::ranges::sort(answer_times);
  const auto ms = [&](double share) {
    if (answer_times.empty()) return 0.0;
    // An index into the sorted times, kept inside the list: of 1000 times, 0.5 takes index 500,
    // 0.99 takes 990, and 1 would be 1000 and becomes 999.
    const size_t at = std::min(answer_times.size() - 1, size_t(share * answer_times.size()));
    return std::chrono::duration<double, std::milli>(answer_times[at]).count();
  };
  std::cout << kPlayers << " players, " << matches << " matches: a move answered in " << ms(0.5)
            << " ms (median), " << ms(0.99) << " ms (99%), " << ms(1) << " ms (slowest) of "
            << answer_times.size() << "; threads " << threads << " to " << peak_threads
            << "; memory " << memory_before / 1024 << " MB before, " << StatusOf("VmRSS") / 1024
            << " MB after, " << StatusOf("VmHWM") / 1024 << " MB at most\n";
  int all_games = 0;
  for (const Seat& seat : seats) {
    const OnlineStanding standing = standin_->Standing(seat.player.id);
    const rules::Standing& wanted = expected[seat.player.id];
    EXPECT_EQ(standing.gems, wanted.gems) << seat.player.id;
    EXPECT_EQ(standing.level, wanted.level) << seat.player.id;
    EXPECT_EQ(standing.xp, wanted.xp) << seat.player.id;
    all_games += GameGet("init", seat.player.token).json["online_profile"]["all_games"].get<int>();
  }
  // Each match counts once for both of its players.
  EXPECT_EQ(all_games, 2 * matches);
}

}  // namespace
}  // namespace korvel::standin
